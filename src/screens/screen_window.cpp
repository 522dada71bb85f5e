#include "screens/screen_window.hpp"

namespace lodestone {

ScreenWindow::ScreenWindow(Machine& m, const Layout& layout)
    : board(layout.window, layout.elements, layout.timers, m.loop), m_(m) {
    m_.registry.add_board(board);
    m_.set_input(board, this);
}

} // namespace lodestone
