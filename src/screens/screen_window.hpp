// What every information window shares: a board module that takes its own input, and a
// close box that closes it. None of them blocks the main board.
#pragma once

#include "core/board_module.hpp"
#include "machine/machine.hpp"

namespace lodestone {

class ScreenWindow : public BoardModule, public BoardInput {
  public:
    ScreenWindow(Machine& m, const Layout& layout);

    void close_request() override { close(); }
    void close() { m_.close_window(surface); }

  protected:
    // Loads the window with every element back in its design state. A window that is
    // open already is loaded again in place, so it shows the machine as it is now.
    void load() { m_.open_window(surface); }
    void show() { m_.show_window(surface); }

    Machine& m_;
};

} // namespace lodestone
