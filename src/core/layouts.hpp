// The design state of every window: its frame, its elements and its timers, as tables.
#pragma once

#include <vector>

#include "core/surface.hpp"

namespace lodestone {

struct Layout {
    const WindowDesign& window;
    const std::vector<ElementDesign>& elements;
    const std::vector<TimerDesign>& timers;
};

// The delay before attract mode starts after the last losing play leaves no money.
constexpr int attract_delay_ms = 10000;

const Layout& main_layout();
const Layout& splash_layout();

} // namespace lodestone
