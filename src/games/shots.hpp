// Shots: the shots held are fired at the flashing cash ladder. Each shot hits a rung within
// reach and offers its value; collect takes it, another press refuses it (the rung greys
// and is out of play) and shoots again. The last shot's offer is paid without a choice.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class Shots {
  public:
    explicit Shots(Machine& m);

    // The shots ladder's award, once the board has offered nothing but the game.
    void start();
    // The stop press: a shot, or the offer on show refused.
    void stop_press();

    // Draws for a hit before the rungs in reach are searched in order.
    static constexpr int most_draws = 100;

  private:
    void introduction_tick();
    void flash_tick();
    void fire();
    void rearm();
    // The rung a shot hits: drawn among the rungs 1..reach still in play.
    int hit(int reach);

    Machine& m_;
    FeatureBoard& b_;
    TimerId start_shots_, shots_timer_;
};

} // namespace lodestone
