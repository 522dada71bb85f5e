// What every information window shares: its board, known by its name, and a close box
// that closes it. None of them blocks the main board.
#pragma once

#include "core/layouts.hpp"
#include "machine/machine.hpp"

namespace lodestone {

class ScreenWindow : public BoardInput {
  public:
    ScreenWindow(Machine& m, const Layout& layout);
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    Board board;

    void close_request() override { close(); }
    void close() { m_.close_window(board); }

  protected:
    // Loads the window with every element back in its design state. A window that is
    // open already is loaded again in place, so it shows the machine as it is now.
    void load() { m_.open_window(board); }
    void show() { m_.show_window(board); }
    Element& element(const char* name) { return board.element(name); }
    TimerId timer(const char* name) { return board.timer(name); }

    Machine& m_;
};

} // namespace lodestone
