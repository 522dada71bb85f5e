// The design state of the information screens: each window's frame, its elements and its
// timers, as tables.
#pragma once

#include "core/layout.hpp"

namespace lodestone {

const Layout& highscore_layout();
const Layout& entername_layout();
const Layout& statistics_layout();
const Layout& reelguide_layout();
const Layout& wintable_layout();
const Layout& keyboard_layout();
const Layout& about_layout();

// The LED colour each high-score row shows when the window opens (rows 1..10).
Colour highscore_row_colour(int row);

} // namespace lodestone
