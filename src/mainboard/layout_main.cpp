// The main board: where every element stands, its size and fixed look, and its timers.
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

using K = ElementKind;

// The fill of all nine number-trail labels, so changing it recolours the whole trail at once,
// while Shape1 carries its own colour inline. The trail labels stand in one column at left 680,
// FEATURE START at the top (top 59) down to 1 at the bottom (top 408), and BONUS is the fourth
// from the bottom, which is why MainBoard's trail[4] is that label and trail[9] is FEATURE START.
constexpr Colour purple = 0x800080;
// The font of the nine trail labels, a face name and a size of 15.75, with its two flags passed to
// Font as they stand. The labels are 41 high except BONUS at 49 and FEATURE START at 63, and their
// tops mostly step by 40, so neighbouring borders overlap by a pixel or two.
constexpr Font trail_font{"Arial", 15.75, true, false};

// The main window: a 793 by 546 box with a menu, centred on the screen and drawn over the picture
// named back. The element table below is read by name. MainBoard's constructor looks up reel1 to
// reel3, hold1 to hold3, the nine trail labels and others, and MainInput's key map finds hold1 to
// hold3, cancelbutton, transfer and start, so a renamed element must be renamed there too. Buttons
// start on their dark picture and take the lit or dark one as the rules light or darken them.
// stopper starts disabled, so space presses it only once something enables it.
const WindowDesign window{
    .name = "main",
    .caption = "Lodestone Main Board",
    .width = 793,
    .height = 546,
    .has_menu = true,
    .close_box = true,
    .minimise = true,
    .movable = true,
    .in_taskbar = true,
    .background = "back",
    .centre_on_screen = true,
};

// clang-format off
const std::vector<ElementDesign> elements{
    // name            kind        x    y    w    h
    {.name = "toplogo",   .kind = K::image,   .left = 0,   .top = 0,   .width = 800, .height = 60,  .picture = "title2"},
    {.name = "Image1",    .kind = K::image,   .left = 132, .top = 64,  .width = 476, .height = 52,  .picture = "ledframe", .border = true},
    {.name = "displayline", .kind = K::led,   .left = 147, .top = 82,  .width = 442, .height = 27,  .caption = "  "},
    {.name = "transfer",  .kind = K::picture, .left = 768, .top = 8,   .width = 19,  .height = 40,  .picture = "transfer"},
    {.name = "Shape1",    .kind = K::filled_rect, .left = 136, .top = 120, .width = 465, .height = 329, .backcolor = 0x800000},
    {.name = "reel1",     .kind = K::reel,    .left = 144, .top = 128, .width = 144, .height = 312, .picture = "cbp"},
    {.name = "reel2",     .kind = K::reel,    .left = 296, .top = 128, .width = 144, .height = 312, .picture = "msp"},
    {.name = "reel3",     .kind = K::reel,    .left = 448, .top = 128, .width = 144, .height = 312, .picture = "bsm"},
    {.name = "picture1",  .kind = K::image,   .left = 16,  .top = 128, .width = 101, .height = 179, .picture = "nudge0"},
    {.name = "nudgenow",  .kind = K::button,  .left = 16,  .top = 320, .width = 101, .height = 77,  .picture = "nudgenowpicdark",
     .lit = "nudgenowpiclight", .dark = "nudgenowpicdark"},
    {.name = "trailheld", .kind = K::image,   .left = 605, .top = 344, .width = 70,  .height = 55,  .picture = "trailheld", .visible = false},
    // The number trail, FEATURE START at the top down to 1.
    {.name = "numbernine",  .kind = K::label, .left = 680, .top = 59,  .width = 113, .height = 63, .caption = "FEATURE START", .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numbereight", .kind = K::label, .left = 680, .top = 120, .width = 113, .height = 41, .caption = "8",     .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numberseven", .kind = K::label, .left = 680, .top = 160, .width = 113, .height = 41, .caption = "7",     .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numbersix",   .kind = K::label, .left = 680, .top = 200, .width = 113, .height = 41, .caption = "6",     .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numberfive",  .kind = K::label, .left = 680, .top = 240, .width = 113, .height = 41, .caption = "5",     .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numberfour",  .kind = K::label, .left = 680, .top = 280, .width = 113, .height = 49, .caption = "BONUS", .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numberthree", .kind = K::label, .left = 680, .top = 328, .width = 113, .height = 41, .caption = "3",     .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numbertwo",   .kind = K::label, .left = 680, .top = 368, .width = 113, .height = 41, .caption = "2",     .backcolor = purple, .font = trail_font, .border = true},
    {.name = "numberone",   .kind = K::label, .left = 680, .top = 408, .width = 113, .height = 41, .caption = "1",     .backcolor = purple, .font = trail_font, .border = true},
    // The button deck and its buttons.
    {.name = "buttonpanel",  .kind = K::image,  .left = 0,   .top = 452, .width = 795, .height = 94, .picture = "buttonpanel", .border = true},
    {.name = "cancelbutton", .kind = K::button, .left = 32,  .top = 464, .width = 82,  .height = 70, .picture = "cancelpicdark", .lit = "cancelpiclight", .dark = "cancelpicdark"},
    {.name = "hold1",        .kind = K::button, .left = 176, .top = 464, .width = 82,  .height = 70, .picture = "holdpicdark",   .lit = "holdpiclight",   .dark = "holdpicdark"},
    {.name = "hold2",        .kind = K::button, .left = 328, .top = 464, .width = 82,  .height = 70, .picture = "holdpicdark",   .lit = "holdpiclight",   .dark = "holdpicdark"},
    {.name = "hold3",        .kind = K::button, .left = 480, .top = 464, .width = 82,  .height = 70, .picture = "holdpicdark",   .lit = "holdpiclight",   .dark = "holdpicdark"},
    {.name = "stopper",      .kind = K::button, .left = 584, .top = 464, .width = 82,  .height = 70, .picture = "stoppicdark",   .enabled = false, .lit = "stoppiclight", .dark = "stoppicdark"},
    {.name = "start",        .kind = K::button, .left = 688, .top = 456, .width = 93,  .height = 80, .picture = "startpicdark",  .lit = "startpiclight",  .dark = "startpicdark"},
    {.name = "Command1",     .kind = K::pushbutton, .left = 600, .top = 136, .width = 65, .height = 33, .caption = "Command1", .visible = false},
};

// Intervals at start-up; only the button flasher runs from the start.
const std::vector<TimerDesign> timers{
    {"reelspin1", 30, false},
    {"reelspin2", 30, false},
    {"reelspin3", 30, false},
    {"wintobank", 50, false},
    {"banktocredits", 50, false},
    {"dontholdany", 10, false},
    {"letemspin", 10, false},
    {"ilikeit", 40, false},
    {"start_spin_in", 700, false},
    {"butflash", 100, true},
    {"startattract", attract_delay_ms, false},
    {"scrolltimer", 100, false},
    {"flashtimer", 100, false},
    {"attracthold", 10, false},
    {"numberrun", 1200, false},
    {"bonusnumbers", 200, false},
    {"trailclimb", 150, false},
    {"trail_flash", 75, false},
    {"trailskill", 60, false},
    {"init_trail_timer", 25, false},
    {"numbers2", 80, false},
    {"start_bonus", 100, false},
    {"bonus_timer", 120, false},
    {"selector", 500, false},
    {"trailstopper", 70, false},
    {"addnudges", 350, false},
    {"nudgetimer", 120, false},
    {"skill_nudges", 120, false},
    {"pseudo_nudges", 80, false},
    {"feature_start", 80, false},
    {"yes_no", 80, false},
    {"start_repeatchance", 150, false},
    {"start_reelskill", 200, false},
    {"reelskill", 10, false},
    {"reelskill2", 200, false},
    {"reelskill3", 130, false},
    {"rollem", 150, false},
    {"start_luckysevens", 200, false},
    {"start_winspins", 200, false},
    {"start_winstreak", 250, false},
    {"start_pickawin", 250, false},
    {"spinreel1", 30, false},
    {"spinreel2", 30, false},
    {"spinreel3", 30, false},
};
// clang-format on

const Layout layout{window, elements, timers};

} // namespace

// Hands out the one layout object built from the window, element and timer tables, so every caller
// gets the same design for the whole run; MainBoard's constructor passes it to BoardModule. In the
// timer table, dontholdany and letemspin begin at 10 ms and ilikeit at 40 ms, the same start
// intervals their LED animations carry, and Holds::take_free_spin sets the first two back to them.
// startattract waits attract_delay_ms, which is 10000 ms.
const Layout& main_layout() {
    return layout;
}

} // namespace lodestone
