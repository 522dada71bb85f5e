// The reel guide: the reel strip three times over, with a frame on each reel's stop.
#pragma once

#include <array>

#include "screens/screen_window.hpp"

namespace lodestone {

class ReelGuide : public ScreenWindow {
  public:
    explicit ReelGuide(Machine& m);
    void open();

  private:
    std::array<Element*, 4> frame_{}; // Shape1..Shape3 for reels 1..3 (index 0 unused)
    std::array<Element*, 4> strip_{}; // Image1..Image3 (index 0 unused)
};

} // namespace lodestone
