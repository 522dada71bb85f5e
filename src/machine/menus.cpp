/*
 * Holds the menu bar as one table of entries, each pairing a menu and caption with an action and,
 * for options, a test for its check mark. Entries are looked up by "Menu/Entry" without regard to
 * case, and choosing one runs its action as an event of the machine's loop. The option entries set
 * the machine state directly; the LED entries also apply the new colour. Separators are entries
 * with an empty caption, which lookups skip.
 */
#include "machine/menus.hpp"

#include "machine/machine.hpp"
#include "machine/startup.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "screens/about.hpp"
#include "screens/highscores.hpp"
#include "screens/info_screens.hpp"
#include "screens/keyboard_guide.hpp"
#include "screens/reel_guide.hpp"
#include "screens/statistics.hpp"
#include "screens/win_guide.hpp"

namespace lodestone {

const char* const help_url = "https://www.kestrelmoor-gaming.example/help/lodestone/help.htm";
const char* const home_url = "https://www.kestrelmoor-gaming.example/";

namespace {

// The information windows open without waiting for each other or for the main board.
InfoScreens& screens(Machine& m) {
    // Dereferenced without a check: the information windows must exist before any entry that uses
    // them is chosen.
    return *m.info_screens;
}

// An entry with a check test and no shortcut.
MenuEntry option(const char* menu, const char* caption, std::function<void(Machine&)> set,
                 std::function<bool(const Machine&)> is_set) {
    return {menu, caption, std::move(set), std::move(is_set), ""};
}

// Checked only while reel_speed equals its own value, so with a value of 1..3 just one speed entry
// shows the mark; any other loaded value leaves none checked.
MenuEntry speed(const char* caption, int value) {
    return option(
        "Options", caption, [value](Machine& m) { m.state.reel_speed = value; },
        [value](const Machine& m) { return m.state.reel_speed == value; });
}

MenuEntry led(const char* caption, int value) {
    return option(
        "Options", caption,
        [value](Machine& m) {
            // The colour is applied at once, so the change shows without waiting for another
            // redraw.
            m.state.led_colour = value;
            m.apply_led_colour();
        },
        [value](const Machine& m) { return m.state.led_colour == value; });
}

// No caption and no action: find never returns a separator, so choosing or checking one fails like
// an unknown path.
MenuEntry separator(const char* menu) {
    return {menu, "", {}, {}, ""};
}

// clang-format off
const std::vector<MenuEntry> table{
    {"Game", "New", [](Machine& m) { m.startup->new_game_from_menu(); }, {}, ""},
    separator("Game"),
    {"Game", "Statistics", [](Machine& m) { screens(m).statistics().open(); }, {}, ""},
    {"Game", "View Highscores", [](Machine& m) { screens(m).highscores().open(); }, {}, ""},
    // Like the coin slot, and only while it takes coins: one transfer at a time.
    {"Game", "Insert Coin", [](Machine& m) { if (m.main.transfer.enabled()) m.play->transfer_press(); }, {}, "0"},
    separator("Game"),
    {"Game", "Exit", [](Machine& m) { m.startup->shutdown(); }, {}, ""},

    speed("Fast Reelspin", 1),
    speed("Slow Reelspin", 2),
    speed("Random ReelSpin", 3),
    separator("Options"),
    option("Options", "Sound On", [](Machine& m) { m.state.sound = word::on; },
           [](const Machine& m) { return m.state.sound == word::on; }),
    option("Options", "Sound Off", [](Machine& m) { m.state.sound = word::off; },
           [](const Machine& m) { return m.state.sound != word::on; }),
    separator("Options"),
    led("Red LED", 1),
    led("Purple LED", 2),
    led("Pink LED", 3),
    led("Blue LED", 4),
    led("Yellow LED", 5),
    led("Green LED", 6),
    separator("Options"),
    option("Options", "Flashing Logo On", [](Machine& m) { m.state.flashing_logo = word::yes; },
           [](const Machine& m) { return m.state.flashing_logo == word::yes; }),
    option("Options", "Flashing Logo Off", [](Machine& m) { m.state.flashing_logo = word::no; },
           [](const Machine& m) { return m.state.flashing_logo != word::yes; }),

    {"Help", "Online Help", [](Machine& m) { m.open_url(help_url); }, {}, "F1"},
    {"Help", "Keyboard", [](Machine& m) { screens(m).keyboard_guide().open(); }, {}, ""},
    separator("Help"),
    {"Help", "Reel guide", [](Machine& m) { screens(m).reel_guide().open(); }, {}, ""},
    {"Help", "Reel Wins", [](Machine& m) { screens(m).win_guide().open(); }, {}, ""},
    separator("Help"),
    {"Help", "Visit Website", [](Machine& m) { m.open_url(home_url); }, {}, ""},
    separator("Help"),
    {"Help", "About", [](Machine& m) { screens(m).about().open(); }, {}, ""},
};
// clang-format on

} // namespace

const std::vector<MenuEntry>& menu_table() {
    return table;
}

const MenuEntry* Menus::find(const std::string& path) const {
    // Only the first slash splits: "Game/New" gives menu "game" and caption "new", while a path
    // without a slash finds nothing.
    const auto slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    const std::string menu = lower(path.substr(0, slash));
    const std::string caption = lower(path.substr(slash + 1));
    // Both sides are lowered before comparing, so "options/red led" finds "Options/Red LED"; the
    // first match in table order wins.
    for (const MenuEntry& e : table)
        if (!e.caption.empty() && lower(e.menu) == menu && lower(e.caption) == caption) return &e;
    return nullptr;
}

bool Menus::choose(const std::string& path) {
    const MenuEntry* e = find(path);
    if (!e) return false;
    // The action runs as an event of the loop, like the player's other input, rather than straight
    // from the caller.
    m_.loop.run_event([&] { e->action(m_); });
    return true;
}

bool Menus::checked(const std::string& path) const {
    const MenuEntry* e = find(path);
    // Entries without a check test, such as Game/New, report false just as unknown paths do.
    return e && e->checked && e->checked(m_);
}

} // namespace lodestone
