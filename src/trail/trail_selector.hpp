// SELECTOR: the trail position is drawn anew every half second, never the same twice
// running; the stop button keeps it, and left alone the tenth draw stands.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class TrailSelector {
  public:
    explicit TrailSelector(Machine& m);
    // One draw of the position (selector).
    void tick();
    // The stop button keeps the position showing.
    void stop_press();

  private:
    // Where the kept position leads: the bonus, the feature or the end of the play.
    void settle();
    Machine& m_;
    TimerId timer_; // selector
};

} // namespace lodestone
