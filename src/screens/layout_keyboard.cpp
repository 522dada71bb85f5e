// The keyboard guide: the heading over two framed columns of actions and their keys, a
// line, and the Insert Coin key below. Every row of the table becomes two labels.
#include <array>
#include <deque>
#include <string>

#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

using K = ElementKind;

struct Shortcut {
    const char* action;
    const char* key;
};

// The main board's keys on the left, the feature board's on the right.
struct ShortcutRow {
    Shortcut left, right;
};

// clang-format off
constexpr std::array<ShortcutRow, 7> shortcut_rows{{
    {{"Start",    "Space Bar"}, {"Gamble",  "G"}},
    {{"Stop",     "Space Bar"}, {"Collect", "C"}},
    {{"Hold 1",   "1"},         {"Hi",      "1"}},
    {{"Hold 2",   "2"},         {"Lo",      "2"}},
    {{"Hold 3",   "3"},         {"Feature", "F"}},
    {{"Cancel",   "C"},         {"Cash",    "C"}},
    {{"Exchange", "E"},         {"Shots",   "S"}},
}};
// clang-format on

// Below the columns.
constexpr Shortcut insert_coin{"Insert Coin", "0 (zero)"};

constexpr Colour box_back = 0xC0E0FF;
constexpr Colour white = 0xFFFFFF;
constexpr Font heading_font{"Arial Black", 15.75, false, true};
constexpr Font action_font{"Arial", 12, true, false};
constexpr Font key_font{"Arial", 12, false, false};

// Column geometry: each column is a frame with an action box and a key box per row.
constexpr int column_left[2] = {8, 226};
constexpr int column_width = 212;
constexpr int rows_top = 52;
constexpr int row_pitch = 28;
constexpr int box_height = 24;
constexpr int action_width = 100; // "Exchange" with room to spare
constexpr int key_width = 92;     // room for "Space Bar" on one line

const WindowDesign window{
    .name = "keyboard",
    .caption = "Keyboard Shortcuts",
    .width = 441,
    .height = 350,
    .backcolor = white,
};

// Element names live here for the whole run: the designs point into them.
const char* keep(std::string name) {
    static std::deque<std::string> names;
    return names.emplace_back(std::move(name)).c_str();
}

ElementDesign action_box(int number, int left, int top, const char* text) {
    return {.name = keep("action" + std::to_string(number)),
            .kind = K::label,
            .left = left,
            .top = top,
            .width = action_width,
            .height = box_height,
            .caption = text,
            .backcolor = box_back,
            .font = action_font,
            .align = Align::left};
}

ElementDesign key_box(int number, int left, int top, const char* text) {
    return {.name = keep("key" + std::to_string(number)),
            .kind = K::label,
            .left = left,
            .top = top,
            .width = key_width,
            .height = box_height,
            .caption = text,
            .backcolor = box_back,
            .font = key_font};
}

// Actions and keys are numbered down the left column (1..7), down the right (8..14),
// and the Insert Coin row is 15.
std::vector<ElementDesign> make_elements() {
    std::vector<ElementDesign> e;
    e.push_back({.name = "heading",
                 .kind = K::label,
                 .left = 8,
                 .top = 4,
                 .width = 430,
                 .height = 36,
                 .caption = "Keyboard Shortcuts",
                 .backcolor = white,
                 .font = heading_font});
    const int frame_height = static_cast<int>(shortcut_rows.size()) * row_pitch + 12;
    e.push_back({.name = "frame1",
                 .kind = K::outline_rect,
                 .left = column_left[0],
                 .top = 44,
                 .width = column_width,
                 .height = frame_height});
    e.push_back({.name = "frame2",
                 .kind = K::outline_rect,
                 .left = column_left[1],
                 .top = 44,
                 .width = column_width,
                 .height = frame_height});
    for (int column = 0; column < 2; ++column) {
        for (std::size_t i = 0; i < shortcut_rows.size(); ++i) {
            const Shortcut& s = column == 0 ? shortcut_rows[i].left : shortcut_rows[i].right;
            const int number = column * 7 + static_cast<int>(i) + 1;
            const int top = rows_top + row_pitch * static_cast<int>(i);
            const int left = column_left[column] + 8;
            e.push_back(action_box(number, left, top, s.action));
            e.push_back(key_box(number, left + action_width + 4, top, s.key));
        }
    }
    const int line_top = 44 + frame_height + 8;
    e.push_back({.name = "line",
                 .kind = K::filled_rect,
                 .left = 8,
                 .top = line_top,
                 .width = 430,
                 .height = 2,
                 .backcolor = 0x000000});
    // "Insert Coin" is the longest action: its box is wider than the table's. The row
    // stands in the middle below the line.
    ElementDesign coin = action_box(15, 0, line_top + 10, insert_coin.action);
    coin.width = 124;
    coin.left = 8 + (430 - (coin.width + 4 + key_width)) / 2;
    e.push_back(coin);
    e.push_back(key_box(15, coin.left + coin.width + 4, line_top + 10, insert_coin.key));
    return e;
}

} // namespace

const Layout& keyboard_layout() {
    static const std::vector<ElementDesign> elements = make_elements();
    static const std::vector<TimerDesign> timers{};
    static const Layout layout{window, elements, timers};
    return layout;
}

} // namespace lodestone
