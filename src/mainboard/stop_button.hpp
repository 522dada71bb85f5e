// The stop button's single press routine, serving every main-board game. Each game the
// button serves is one case of an ordered table: the timer whose running means that game
// is in play, an optional further condition, and what a press does then. A press goes to
// the first case that applies, and to none when no game is in play.
#pragma once

#include <vector>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

struct StopCase {
    const char* game;                       // what the case serves, for reading the table
    const char* timer;                      // a main-board timer: the case applies while it runs
    bool (*also)(const Machine&) = nullptr; // a further condition, when there is one
    void (*press)(Machine&) = nullptr;      // what a press does
};

// The machine's cases, in the order they are tried.
const std::vector<StopCase>& stop_cases();

class StopButton {
  public:
    // The table's timers are found once, here: a misspelt name fails at start-up.
    explicit StopButton(Machine& m, const std::vector<StopCase>& cases = stop_cases());
    // Runs the first case that applies; false when none did.
    bool press();

  private:
    struct Resolved {
        TimerId timer;
        const StopCase* row;
    };
    Machine& m_;
    std::vector<Resolved> cases_;
};

} // namespace lodestone
