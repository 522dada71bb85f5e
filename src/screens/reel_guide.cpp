#include "screens/reel_guide.hpp"

#include <string>

#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

// Where a frame's top stands for each stop of the strip, in pixels.
// clang-format off
constexpr std::array<int, 17> frame_top{
    0,   // (no stop 0)
    17,  // 1  bell
    50,  // 2  pound
    83,  // 3  blue seven
    115, // 4  bar
    148, // 5  cherry
    182, // 6  melon
    213, // 7  pound
    245, // 8  red seven
    276, // 9  cherry
    310, // 10 pound
    344, // 11 bar
    376, // 12 blue seven
    405, // 13 melon
    436, // 14 red seven
    467, // 15 pound
    502, // 16 cherry
};
// clang-format on

} // namespace

ReelGuide::ReelGuide(Machine& m) : ScreenWindow(m, reelguide_layout()) {
    for (int r = 1; r <= 3; ++r) {
        frame_[r] = &element(("Shape" + std::to_string(r)).c_str());
        strip_[r] = &element(("Image" + std::to_string(r)).c_str());
    }
}

// The frames show the stops of the last ordinary spin; a stop outside the strip leaves
// its frame where it stands.
void ReelGuide::open() {
    load();
    for (int r = 1; r <= 3; ++r) {
        const int p = m_.state.reel_position[r];
        if (p >= 1 && p <= 16) frame_[r]->set_top(frame_top[p]);
    }
    strip_[1]->show(strip_[2]->picture());
    strip_[3]->show(strip_[2]->picture());
    show();
}

} // namespace lodestone
