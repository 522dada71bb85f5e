// The money belt and the super money belt: a belt of cash values scrolls along the feature
// board's LED line; the stop takes the value that next lines up at the left and the two
// after it, and the exit pays their sum.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class MoneyBelt {
  public:
    explicit MoneyBelt(Machine& m);

    // The feature ladder's Money Belt (super = false) or Super Money (super = true).
    void start(bool super);
    // The stop press while the belt scrolls.
    void stop_press();
    bool running() const;

    // The characters of the belt the LED line shows: its width in characters.
    static constexpr int shown_width = 28;

  private:
    void tick();
    void introduction();
    void scrolling();
    void stopping();
    void aligning();
    void result();
    // The belt moves one character left.
    void scroll();

    Machine& m_;
    FeatureBoard& b_;
    TimerId moneybelttimer_;
};

} // namespace lodestone
