// The start-up splash: a borderless banner that stands for 35 ticks, then hands over to
// the main board.
#pragma once

#include "core/board_module.hpp"

namespace lodestone {

class Machine;

// The splash's design: its window and its one timer.
const Layout& splash_layout();

class Splash : public BoardModule {
  public:
    explicit Splash(Machine& m);
    void open();

    // The splash's own variable: its ticks so far.
    int count = 0;
    template <class F> void for_each(F&& f) { f("count", count); }

  private:
    void tick();

    Machine& m_;
    TimerId timer1_;
};

} // namespace lodestone
