// The reel guide, the win guide and the about box: where every element stands, its size
// and fixed look.
#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

using K = ElementKind;

// --- reelguide ---------------------------------------------------------------------

const WindowDesign reelguide_window{
    .name = "reelguide",
    .caption = "Lodestone Reel Guide",
    .width = 282,
    .height = 576,
    .backcolor = 0xC0E0FF,
};

constexpr Colour frame_colour = 0x0000FF; // red

constexpr ElementDesign strip(const char* name, int left, const char* picture) {
    return {.name = name,
            .kind = K::image,
            .left = left,
            .top = 15,
            .width = 50,
            .height = 541,
            .picture = picture};
}

// A frame stands on stop 1 of its reel until the window places it.
constexpr ElementDesign frame(const char* name, int left) {
    return {.name = name,
            .kind = K::outline_rect,
            .left = left,
            .top = 17,
            .width = 65,
            .height = 41,
            .forecolor = frame_colour,
            .border_width = 2};
}

// clang-format off
const std::vector<ElementDesign> reelguide_elements{
    strip("Image1", 24, ""),          // reel 1: takes the strip from Image2 on opening
    strip("Image2", 120, "reelstrip"), // reel 2
    strip("Image3", 208, ""),          // reel 3: takes the strip from Image2 on opening
    frame("Shape1", 16),  // reel 1's stop
    frame("Shape2", 112), // reel 2's stop
    frame("Shape3", 200), // reel 3's stop
};
// clang-format on

// --- wintable ----------------------------------------------------------------------

const WindowDesign wintable_window{
    .name = "wintable",
    .caption = "Win Guide",
    .width = 308,
    .height = 405,
    .background = "wintable", // the printed table of the line wins
};

const std::vector<ElementDesign> wintable_elements{};

// --- About -------------------------------------------------------------------------

const WindowDesign about_window{
    .name = "About",
    .caption = "About",
    .width = 382,
    .height = 237,
};

constexpr Font title_font{"Arial", 13.5, true, false};
constexpr Font text_font{"Arial", 9, false, false};

// clang-format off
const std::vector<ElementDesign> about_elements{
    {.name = "icon",        .kind = K::image, .left = 16, .top = 16, .width = 32,  .height = 32, .picture = "abouticon"},
    {.name = "title",       .kind = K::label, .left = 70, .top = 16, .width = 290, .height = 32, .font = title_font, .align = Align::left},
    {.name = "version",     .kind = K::label, .left = 70, .top = 52, .width = 290, .height = 17, .font = text_font, .align = Align::left},
    {.name = "description", .kind = K::label, .left = 70, .top = 76, .width = 290, .height = 60,
     .caption = "Lodestone is based on a UK style \xC2\xA3" "15 Jackpot Fruit machine.", .font = text_font, .align = Align::left},
    // Two lines, dark over light, make one etched separator.
    {.name = "line1",       .kind = K::filled_rect, .left = 6, .top = 164, .width = 382, .height = 1, .backcolor = 0x808080},
    {.name = "line2",       .kind = K::filled_rect, .left = 6, .top = 165, .width = 382, .height = 1, .backcolor = 0xFFFFFF},
    // Wide enough that "System Info..." keeps a margin inside its button.
    {.name = "ok",          .kind = K::pushbutton, .left = 283, .top = 175, .width = 104, .height = 23, .caption = "OK", .font = text_font},
    {.name = "sysinfo",     .kind = K::pushbutton, .left = 284, .top = 205, .width = 104, .height = 23, .caption = "&System Info...", .font = text_font},
};
// clang-format on

const std::vector<TimerDesign> no_timers{};

const Layout reelguide{reelguide_window, reelguide_elements, no_timers};
const Layout wintable{wintable_window, wintable_elements, no_timers};
const Layout about{about_window, about_elements, no_timers};

} // namespace

const Layout& reelguide_layout() {
    return reelguide;
}
const Layout& wintable_layout() {
    return wintable;
}
const Layout& about_layout() {
    return about;
}

} // namespace lodestone
