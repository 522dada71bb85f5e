#include "mainboard/holds.hpp"

#include "core/machine.hpp"

namespace lodestone {

Holds::Holds(Machine& m) : m_(m) {}

void Holds::clear() {
    MainBoard& b = m_.main;
    b.v.holdsoffered = false;
    for (int r = 1; r <= 3; ++r) {
        b.v.held[r] = false;
        b.holdbutton[r]->darken();
    }
}

// The hold offer and the hold and cancel presses arrive with the holds rules.
void Holds::offer() {}
void Holds::hold_press(int) {}
void Holds::cancel_press() {}

} // namespace lodestone
