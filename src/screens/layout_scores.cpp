// The high-score table, the name entry and the statistics screen: where every element
// stands, its size and fixed look, and the windows' timers.
#include <array>

#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

using K = ElementKind;

// --- Highscore ---------------------------------------------------------------------

const WindowDesign highscore_window{
    .name = "Highscore",
    .caption = "Lodestone HighScores",
    .width = 500,
    .height = 422,
    .close_box = false,
    .movable = false,
    .background = "highscoreback",
};

// The ten LED lines stand 26 pixels apart from y 72.
constexpr ElementDesign row(const char* name, int row) {
    // Row 1 stands at y 72 and row 10 at y 306. Each row is 30 high and 26 apart, so neighbours
    // overlap by 4 pixels.
    return {.name = name,
            .kind = K::led,
            .left = 40,
            .top = 72 + 26 * (row - 1),
            .width = 423,
            .height = 30};
}

// All three buttons share top 352 and a size of 113 by 43. picture is the image shown at load,
// while lit and dark name the button's two looks. visible is false only for exit, which
// HighScores::open shows in closing mode.
constexpr ElementDesign table_button(const char* name, int left, const char* picture,
                                     const char* lit, const char* dark, bool visible) {
    return {.name = name,
            .kind = K::button,
            .left = left,
            .top = 352,
            .width = 113,
            .height = 43,
            .picture = picture,
            .visible = visible,
            .lit = lit,
            .dark = dark};
}

// clang-format off
const std::vector<ElementDesign> highscore_elements{
    row("one", 1),
    row("two", 2),
    row("three", 3),
    row("four", 4),
    row("five", 5),
    row("six", 6),
    row("seven", 7),
    row("eight", 8),
    row("nine", 9),
    row("ten", 10),
    table_button("Picture3", 40,  "resetdark", "resetlight", "resetdark", true),  // reset
    table_button("Picture1", 200, "exitlight", "exitlight",  "exitdark",  false), // exit
    table_button("Picture2", 352, "backlight", "backlight",  "backdark",  true),  // back
};

// flashscore's flag is false and HighScores::open starts it with loop.start. The flags of the
// other timers in this file are true.
const std::vector<TimerDesign> highscore_timers{
    {"flashscore", 100, false}, // the new entry's row flashes
    {"Timer1", 200, true},      // the buttons flash
};
// clang-format on

// Row 1 stands out in light cyan; the others show the LED line's own red.
constexpr std::array<Colour, 11> row_colours{
    0,        0xFFFF80, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF,
    0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF,
};

// --- Entername ---------------------------------------------------------------------

const WindowDesign entername_window{
    .name = "Entername",
    .caption = "Enter Your Name",
    .width = 308,
    .height = 190,
    .background = "enternameback",
};

// One text colour serves the label and both text boxes.
constexpr Colour entry_text = 0xC0C000;
constexpr Colour black = 0x000000;
// Shared by the label and both text boxes, so the typed name matches its caption.
constexpr Font entry_font{"Comic Sans MS", 12, false, false};

// clang-format off
const std::vector<ElementDesign> entername_elements{
    {.name = "Label3", .kind = K::label,   .left = 40,  .top = 56,  .width = 225, .height = 25, .caption = "Your Score",
     .backcolor = black, .forecolor = entry_text, .font = entry_font},
    {.name = "Text2",  .kind = K::textbox, .left = 40,  .top = 84,  .width = 81,  .height = 31, .caption = "Name",
     .backcolor = black, .forecolor = entry_text, .enabled = false, .font = entry_font, .align = Align::left,
     .locked = true},
    {.name = "Text1",  .kind = K::textbox, .left = 128, .top = 84,  .width = 137, .height = 31, .caption = " ",
     .backcolor = black, .forecolor = entry_text, .font = entry_font, .align = Align::left},
    {.name = "Image1", .kind = K::button,  .left = 40,  .top = 125, .width = 225, .height = 36, .picture = "scorelight",
     .lit = "scorelight", .dark = "scoredark"}, // submit
};

// Timer names are per window: "Timer1" appears again in the statistics and high-score layouts.
const std::vector<TimerDesign> entername_timers{
    {"Timer1", 200, true}, // the submit picture flashes
};
// clang-format on

// --- statistics --------------------------------------------------------------------

const WindowDesign statistics_window{
    .name = "statistics",
    .caption = "Statistics Screen",
    .width = 369,
    .height = 311,
    .background = "statisticsback",
};

// The fill behind every statistics box.
constexpr Colour box_back = 0xC0E0FF;

// Every statistics box is a locked, left-aligned text box 25 high. The caption defaults to empty,
// and only hgh is given fixed text.
constexpr ElementDesign box(const char* name, int left, int top, int width,
                            const char* caption = "") {
    return {.name = name,
            .kind = K::textbox,
            .left = left,
            .top = top,
            .width = width,
            .height = 25,
            .caption = caption,
            .backcolor = box_back,
            .align = Align::left,
            .locked = true};
}

// clang-format off
const std::vector<ElementDesign> statistics_elements{
    box("moneyin",    109, 88,  81), // Money In
    box("moneyout",   109, 120, 81), // Money Out
    box("text5",      109, 152, 81), // Drift
    box("text2",      109, 184, 81), // Hopper
    box("text3",      109, 216, 81), // Cashbox
    box("pcent",      284, 88,  73), // Actual %
    box("hgh",        284, 120, 73, "80%"), // Target %
    box("difference", 284, 152, 73), // Diff. %
    box("text1",      284, 184, 73), // Last Win
    box("text6",      284, 216, 73), // Streak
    {.name = "Picture2", .kind = K::button, .left = 48,  .top = 264, .width = 113, .height = 41,
     .picture = "resetdark", .lit = "resetlight", .dark = "resetdark"}, // reset
    {.name = "Picture1", .kind = K::button, .left = 216, .top = 264, .width = 113, .height = 41,
     .picture = "backdark", .lit = "backlight", .dark = "backdark"},    // back
};

// Timer2 ticks at twice Timer1's rate.
const std::vector<TimerDesign> statistics_timers{
    {"Timer1", 200, true}, // the two buttons flash
    {"Timer2", 100, true}, // the boxes refresh
};
// clang-format on

const Layout highscore{highscore_window, highscore_elements, highscore_timers};
const Layout entername{entername_window, entername_elements, entername_timers};
const Layout statistics{statistics_window, statistics_elements, statistics_timers};

} // namespace

// Each accessor returns the same file-level layout to every caller.
const Layout& highscore_layout() {
    return highscore;
}
const Layout& entername_layout() {
    return entername;
}
const Layout& statistics_layout() {
    return statistics;
}

// Rows outside 1..10 get 0x0000FF, the colour of rows 2..10. For example, row 1 gives 0xFFFF80,
// while row 0 gives 0x0000FF rather than the unused table entry 0.
Colour highscore_row_colour(int row) {
    return (row >= 1 && row <= 10) ? row_colours[static_cast<std::size_t>(row)] : 0x0000FF;
}

} // namespace lodestone
