// The keyboard guide: a fixed table of the keys of both boards. It only shows them; the
// boards handle the keys themselves.
#pragma once

#include "screens/screen_window.hpp"

namespace lodestone {

class KeyboardGuide : public ScreenWindow {
  public:
    explicit KeyboardGuide(Machine& m);
    void open();
};

} // namespace lodestone
