// The message attract mode scrolls along the LED line: 82 steps, one a tick of
// `scrolltimer`. Some steps change the timer's interval, so that each feature name flashes
// four times quickly and then stands for a second.
#pragma once

#include <array>

namespace lodestone {

struct ScrollStep {
    const char* text; // the LED text; "" is the blank line
    int interval_ms;  // above 0: `scrolltimer` ticks at this interval from the next tick
};

constexpr int scroll_last_step = 82;

// Steps 1..82; row 0 is not a step.
extern const std::array<ScrollStep, scroll_last_step + 1> attract_scroll;

} // namespace lodestone
