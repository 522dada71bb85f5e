// The start-up splash: a borderless banner centred on the screen.
#include "machine/splash.hpp"

namespace lodestone {
namespace {

const WindowDesign window{
    .name = "software",
    .caption = "",
    .width = 468,
    .height = 61,
    .close_box = false,
    .movable = false,
    .frameless = true,
    .background = "splash",
    .centre_on_screen = true,
};

const std::vector<ElementDesign> elements{};

const std::vector<TimerDesign> timers{
    {"Timer1", 10, true}, // counts 35 ticks, then the main board loads
};

const Layout layout{window, elements, timers};

} // namespace

const Layout& splash_layout() {
    return layout;
}

} // namespace lodestone
