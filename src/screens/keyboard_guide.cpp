/*
 * Shows the fixed keyboard table; each open() reloads it and then shows it.
 */
#include "screens/keyboard_guide.hpp"

#include "screens/screens_layout.hpp"

namespace lodestone {

KeyboardGuide::KeyboardGuide(Machine& m) : ScreenWindow(m, keyboard_layout()) {}

void KeyboardGuide::open() {
    load();
    show();
}

} // namespace lodestone
