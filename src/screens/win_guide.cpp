/*
 * Opens the win guide by reloading its design state, then showing it.
 */
#include "screens/win_guide.hpp"

#include "screens/screens_layout.hpp"

namespace lodestone {

WinGuide::WinGuide(Machine& m) : ScreenWindow(m, wintable_layout()) {}

void WinGuide::open() {
    load();
    show();
}

} // namespace lodestone
