// The extra-life rescue: a game over while an extra life is held shows GAME OVER, then the
// extra life blinking, uses it up and lets the player throw on from the same square.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class ExtraLife {
  public:
    explicit ExtraLife(Machine& m);

    // Whether the player holds an extra life: its sign shows.
    bool held() const;
    // Starts the rescue from its first step; it takes 2.5 s.
    void start_rescue();

    // The rescue's last step.
    static constexpr int last_step = 25;

  private:
    void tick();
    void game_over();
    void press_start();

    Machine& m_;
    FeatureBoard& b_;
    TimerId savedbyextra_;
};

} // namespace lodestone
