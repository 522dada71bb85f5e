// The win guide: one picture of the line wins.
#pragma once

#include "screens/screen_window.hpp"

namespace lodestone {

class WinGuide : public ScreenWindow {
  public:
    explicit WinGuide(Machine& m);
    void open();
};

} // namespace lodestone
