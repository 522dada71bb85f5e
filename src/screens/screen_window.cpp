/*
 * Builds an information window on the machine's board host, receiving its own input.
 */
#include "screens/screen_window.hpp"

namespace lodestone {

ScreenWindow::ScreenWindow(Machine& m, const Layout& layout)
    : BoardModule(m.board_host(), layout), m_(m) {
    take_input(*this);
}

} // namespace lodestone
