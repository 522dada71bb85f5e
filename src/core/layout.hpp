// The design state of a window: its frame, its elements and its timers, as tables.
#pragma once

#include <vector>

#include "core/surface.hpp"

namespace lodestone {

struct Layout {
    const WindowDesign& window;
    const std::vector<ElementDesign>& elements;
    const std::vector<TimerDesign>& timers;
};

} // namespace lodestone
