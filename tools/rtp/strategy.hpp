// A player: looks at the table and presses at most one thing at a time. Each strategy is
// a small class of its own, chosen by name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/platform.hpp"
#include "table.hpp"

namespace lodestone::rtp {

// What the player chooses between when taking a ladder on the feature board.
struct LadderChoice {
    Ladder ladder;
    int rung;
};

class Strategy {
  public:
    virtual ~Strategy() = default;
    virtual std::string name() const = 0;
    // One turn: at most one press, or a wake-up time to be asked again.
    virtual void act(Table& t) = 0;
    // The answer to the next Yes/No question the machine asks.
    virtual Answer answer() { return Answer::no; }
    // What a ladder taken earlier in this board came to: the money won from the press to
    // the board's close (the ladder strategy keeps its own running estimate from it).
    virtual void ladder_outcome(const LadderChoice&, double) {}

  protected:
    // What every player does to keep a play going: the stop buttons when offered, the
    // reel skill's stops, the throw on the board game, start with money to play, a
    // whole pound from the bank when the credits are out. True when it pressed or is
    // about to.
    bool keep_playing(Table& t);
    // A press after a player's moment of reaction (low..high ms after the element first
    // shows on offer). True while it waits for that moment or pressed.
    bool press_in_time(Table& t, const std::string& board, const std::string& element, Millis low,
                       Millis high);
    // A game this player does not know: after a few seconds with nothing pressed, any
    // offered element that is not a choice of money (start, transfer, the gamble, the
    // ladders) gets a press.
    bool poke_unknown(Table& t);

  private:
    std::map<std::string, Millis> due_; // presses waiting for their moment
};

// The strategies by name: plain, holder, gambler, ladder, random. Null for another name.
std::unique_ptr<Strategy> make_strategy(const std::string& name, double gamble_to,
                                        std::uint64_t seed);
const std::vector<std::string>& strategy_names();

// The two reels whose symbols make a pair (same kind), 0 when none do: (r1, r2).
std::pair<int, int> pair_on_line(const Table& t);

} // namespace lodestone::rtp
