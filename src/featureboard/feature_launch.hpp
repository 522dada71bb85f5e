// The feature ladder's launches: the game's title and GET READY on the LED line, then the
// game handed to the main board and the feature board closed (fast cash stays on the
// feature board).
#pragma once

#include <string>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class FeatureLaunch {
  public:
    explicit FeatureLaunch(Machine& m);

    // Whether the board has a launch of this name, and starting it.
    bool has(const std::string& timer) const;
    void start(const std::string& timer);

    // The step on which the launch hands the game over.
    static constexpr int hand_over_step = 22;

    // What the launch does at its hand-over.
    enum class HandOver {
        reel_skill,
        lets_spin,
        lucky_sevens,
        win_streak,
        win_spins,
        pick_a_win,
        fast_cash
    };
    struct Row {
        const char* timer;
        const char* title;
        HandOver hand_over;
    };

  private:
    void tick(const Row& row, TimerId timer);
    void hand_over(const Row& row, TimerId timer);

    Machine& m_;
    FeatureBoard& b_;
};

} // namespace lodestone
