// The about box: the program's icon, title, version and description, with OK and the
// system's information viewer.
#pragma once

#include "screens/screen_window.hpp"

namespace lodestone {

class About : public ScreenWindow {
  public:
    explicit About(Machine& m);
    void open();

    void press(Element& element) override;
    void key(int code) override;

  private:
    void system_info();

    Element& ok_;
    Element& sysinfo_;
};

} // namespace lodestone
