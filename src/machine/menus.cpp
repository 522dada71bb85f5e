#include "machine/menus.hpp"

#include "machine/machine.hpp"
#include "machine/startup.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

const char* const help_url = "https://www.kestrelmoor-gaming.example/help/lodestone/help.htm";
const char* const home_url = "https://www.kestrelmoor-gaming.example/";

namespace {

void open_screen(Machine& m, std::function<void(Machine&)> ScreenOpeners::*which) {
    const auto& opener = screen_openers(m).*which;
    if (opener) opener(m);
}

MenuEntry option(const char* menu, const char* caption, std::function<void(Machine&)> set,
                 std::function<bool(const Machine&)> is_set) {
    return {menu, caption, std::move(set), std::move(is_set), ""};
}

MenuEntry speed(const char* caption, int value) {
    return option(
        "Options", caption, [value](Machine& m) { m.state.reel_speed = value; },
        [value](const Machine& m) { return m.state.reel_speed == value; });
}

MenuEntry led(const char* caption, int value) {
    return option(
        "Options", caption,
        [value](Machine& m) {
            m.state.led_colour = value;
            m.apply_led_colour();
        },
        [value](const Machine& m) { return m.state.led_colour == value; });
}

MenuEntry separator(const char* menu) { return {menu, "", {}, {}, ""}; }

// clang-format off
const std::vector<MenuEntry> table{
    {"Game", "New", [](Machine& m) { m.startup->new_game_from_menu(); }, {}, ""},
    separator("Game"),
    {"Game", "Statistics", [](Machine& m) { open_screen(m, &ScreenOpeners::statistics); }, {}, ""},
    {"Game", "View Highscores", [](Machine& m) { open_screen(m, &ScreenOpeners::highscores); }, {}, ""},
    // Like the coin slot, and only while it takes coins: one transfer at a time.
    {"Game", "Insert Coin", [](Machine& m) { if (m.main.transfer.enabled()) m.play->transfer_press(); }, {}, "0"},
    separator("Game"),
    {"Game", "Exit", [](Machine& m) { m.startup->shutdown(); }, {}, ""},

    speed("Fast Reelspin", 1),
    speed("Slow Reelspin", 2),
    speed("Random ReelSpin", 3),
    separator("Options"),
    option("Options", "Sound On", [](Machine& m) { m.state.sound = "on"; },
           [](const Machine& m) { return m.state.sound == "on"; }),
    option("Options", "Sound Off", [](Machine& m) { m.state.sound = "off"; },
           [](const Machine& m) { return m.state.sound != "on"; }),
    separator("Options"),
    led("Red LED", 1),
    led("Purple LED", 2),
    led("Pink LED", 3),
    led("Blue LED", 4),
    led("Yellow LED", 5),
    led("Green LED", 6),
    separator("Options"),
    option("Options", "Flashing Logo On", [](Machine& m) { m.state.flashing_logo = "yes"; },
           [](const Machine& m) { return m.state.flashing_logo == "yes"; }),
    option("Options", "Flashing Logo Off", [](Machine& m) { m.state.flashing_logo = "no"; },
           [](const Machine& m) { return m.state.flashing_logo != "yes"; }),

    {"Help", "Online Help", [](Machine& m) { m.open_url(help_url); }, {}, "F1"},
    {"Help", "Keyboard", [](Machine& m) { open_screen(m, &ScreenOpeners::keyboard); }, {}, ""},
    separator("Help"),
    {"Help", "Reel guide", [](Machine& m) { open_screen(m, &ScreenOpeners::reelguide); }, {}, ""},
    {"Help", "Reel Wins", [](Machine& m) { open_screen(m, &ScreenOpeners::wintable); }, {}, ""},
    separator("Help"),
    {"Help", "Visit Website", [](Machine& m) { m.open_url(home_url); }, {}, ""},
    separator("Help"),
    {"Help", "About", [](Machine& m) { open_screen(m, &ScreenOpeners::about); }, {}, ""},
};
// clang-format on

} // namespace

const std::vector<MenuEntry>& menu_table() { return table; }

ScreenOpeners& screen_openers(Machine& m) { return m.screens; }

const MenuEntry* Menus::find(const std::string& path) const {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    const std::string menu = lower(path.substr(0, slash));
    const std::string caption = lower(path.substr(slash + 1));
    for (const MenuEntry& e : table)
        if (!e.caption.empty() && lower(e.menu) == menu && lower(e.caption) == caption) return &e;
    return nullptr;
}

bool Menus::choose(const std::string& path) {
    const MenuEntry* e = find(path);
    if (!e) return false;
    m_.loop.run_event([&] { e->action(m_); });
    return true;
}

bool Menus::checked(const std::string& path) const {
    const MenuEntry* e = find(path);
    return e && e->checked && e->checked(m_);
}

} // namespace lodestone
