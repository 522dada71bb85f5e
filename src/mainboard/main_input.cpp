#include "mainboard/main_input.hpp"

#include <array>
#include <string>

#include "machine/menus.hpp"
#include "machine/startup.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/stop_button.hpp"
#include "screens/info_screens.hpp"
#include "screens/reel_guide.hpp"
#include "trail/nudges.hpp"

namespace lodestone {
namespace {

// The key map: a virtual key code and the element it presses.
struct KeyRow {
    int code;
    const char* element;
};
const std::array<KeyRow, 12> key_map{{
    {49, "hold1"},         // 1
    {97, "hold1"},         // numeric pad 1
    {50, "hold2"},         // 2
    {98, "hold2"},         // numeric pad 2
    {51, "hold3"},         // 3
    {99, "hold3"},         // numeric pad 3
    {67, "cancelbutton"},  // C
    {192, "cancelbutton"}, // the key left of 1 on US layouts
    {223, "cancelbutton"}, // the key left of 1 on UK layouts
    {48, "transfer"},      // 0
    {96, "transfer"},      // numeric pad 0
    {32, "start"},         // space: start first, then the stop button
}};

constexpr int key_f1 = 112;
constexpr int key_space = 32;

} // namespace

MainInput::MainInput(Machine& m) : m_(m) {
    // The key map's elements are found once: a misspelt name stops the machine at start-up.
    for (const KeyRow& row : key_map)
        keys_.push_back({row.code, &m.main.element(row.element)});
}

void MainInput::press(Element& element) {
    MainBoard& b = m_.main;
    if (&element == &b.start)
        m_.play->start_press();
    else if (&element == &b.transfer)
        m_.play->transfer_press();
    else if (&element == &b.stopper)
        m_.stop_button->press();
    else if (&element == &b.cancelbutton)
        m_.holds->cancel_press();
    else if (element.name() == "Command1")
        m_.nudges->command1_click();
    else if (&element == b.reel[1] || &element == b.reel[2] || &element == b.reel[3]) {
        m_.info_screens->reel_guide().open();
    } else {
        for (int r = 1; r <= 3; ++r)
            if (&element == b.holdbutton[r]) m_.holds->hold_press(r);
    }
}

void MainInput::press_if_enabled(Element& element) {
    if (element.enabled()) press(element);
}

void MainInput::key(int code) {
    if (code == key_f1) {
        m_.open_url(help_url);
        return;
    }
    for (const Key& row : keys_) {
        if (row.code != code) continue;
        press_if_enabled(*row.element);
        if (code == key_space) press_if_enabled(m_.main.stopper);
        return;
    }
}

void MainInput::activated() {
    m_.startup->main_activated();
}

void MainInput::close_request() {
    m_.startup->shutdown();
}

} // namespace lodestone
