#include "mainboard/attract.hpp"

#include <array>

#include "core/money.hpp"
#include "machine/machine.hpp"
#include "mainboard/attract_scroll.hpp"
#include "mainboard/main_board.hpp"
#include "trail/number_trail.hpp"

namespace lodestone {
namespace {

// A trail lamp lit by the chase: light violet with yellow text.
constexpr Colour chase_lamp_back = 0xFF80FF;
constexpr Colour chase_lamp_text = 0x00FFFF;

// The chase of `attracthold`, by `attractstep`: the lamps climb the trail one by one while
// the nudge count rises to five and falls back to one, then all go out; the buttons light
// left to right and go dark, then light right to left and go dark.
constexpr int no_lamp = 0;
constexpr int all_lamps_out = -1;
struct ChaseStep {
    int lamp;           // the trail lamp lit (1..9), no_lamp, or all_lamps_out
    const char* nudges; // the nudge count picture on picture1; "" leaves it
    const char* button; // the button of the button chase
    bool light;         // lit (true) or darkened
};
constexpr int chase_last_step = Attract::chase_last_step;
// clang-format off
const std::array<ChaseStep, chase_last_step + 1> chase{{
    {no_lamp,       "",           "",             false}, // 0: the first tick only advances
    {no_lamp,       "",           "cancelbutton", true},  // 1
    {1,             "nudge1",     "hold1",        true},  // 2
    {no_lamp,       "",           "hold2",        true},  // 3
    {2,             "nudge12",    "hold3",        true},  // 4
    {no_lamp,       "",           "stopper",      true},  // 5
    {3,             "nudge123",   "start",        true},  // 6
    {no_lamp,       "",           "cancelbutton", false}, // 7
    {4,             "nudge1234",  "hold1",        false}, // 8
    {no_lamp,       "",           "hold2",        false}, // 9
    {5,             "nudge12345", "hold3",        false}, // 10
    {no_lamp,       "",           "stopper",      false}, // 11
    {6,             "nudge1234",  "start",        false}, // 12
    {no_lamp,       "",           "start",        true},  // 13
    {7,             "nudge123",   "stopper",      true},  // 14
    {no_lamp,       "",           "hold3",        true},  // 15
    {8,             "nudge12",    "hold2",        true},  // 16
    {no_lamp,       "",           "hold1",        true},  // 17
    {9,             "nudge1",     "cancelbutton", true},  // 18
    {no_lamp,       "",           "start",        false}, // 19
    {all_lamps_out, "",           "stopper",      false}, // 20
    {no_lamp,       "",           "hold3",        false}, // 21
    {no_lamp,       "",           "hold2",        false}, // 22
    {no_lamp,       "",           "hold1",        false}, // 23
    {no_lamp,       "",           "cancelbutton", false}, // 24
}};
// clang-format on

} // namespace

Attract::Attract(Machine& m)
    : m_(m), flasher_(m), startattract_(m.main.timer("startattract")),
      scrolltimer_(m.main.timer("scrolltimer")), flashtimer_(m.main.timer("flashtimer")),
      attracthold_(m.main.timer("attracthold")) {
    m_.loop.set_handler(startattract_, [this] { startattract_tick(); });
    m_.loop.set_handler(scrolltimer_, [this] { scroll_tick(); });
    m_.loop.set_handler(flashtimer_, [this] { flash_tick(); });
    m_.loop.set_handler(attracthold_, [this] { chase_tick(); });
    // The chase's buttons are found once: a misspelt name stops the machine at start-up.
    for (int s = 0; s <= chase_last_step; ++s) {
        const ChaseStep& step = chase[s];
        chase_[s] = {step.lamp, step.nudges, *step.button ? &m.main.element(step.button) : nullptr,
                     step.light};
    }
}

void Attract::arm() {
    m_.loop.start(startattract_);
}

void Attract::arm_if_no_money() {
    if (is_nothing(m_.main.v.credits) && is_nothing(m_.state.bank) &&
        is_nothing(m_.state.win_amount))
        arm();
}

void Attract::end() {
    m_.loop.stop(scrolltimer_);
    m_.loop.start(flasher_.timer());
    m_.loop.stop(attracthold_);
    m_.loop.stop(flashtimer_);
}

void Attract::startattract_tick() {
    MainBoard& b = m_.main;
    // Money came back (a new game) before attract mode began: keep waiting.
    if (!is_nothing(b.v.credits) || !is_nothing(m_.state.bank) || !is_nothing(m_.state.win_amount))
        return;
    m_.loop.stop(flasher_.timer());
    m_.loop.start(scrolltimer_);
    m_.loop.start(flashtimer_);
    m_.loop.start(attracthold_);
    m_.loop.stop(startattract_);
}

void Attract::scroll_tick() {
    // The scroll carries on from wherever the last attract mode left it.
    int& s = m_.main.v.scrollstep;
    if (s >= 1 && s <= scroll_last_step) {
        const ScrollStep& step = attract_scroll[s];
        m_.led(step.text);
        if (step.interval_ms > 0) m_.loop.set_interval(scrolltimer_, step.interval_ms);
    }
    s = (s >= 1 && s < scroll_last_step) ? s + 1 : 1;
}

void Attract::flash_tick() {
    MainBoard& b = m_.main;
    if (b.v.logophase == 0) {
        b.trailheld.set_visible(false);
        b.nudgenow.light();
        b.toplogo.show("title2");
        b.v.logophase = 1;
    } else if (b.v.logophase == 1) {
        b.trailheld.set_visible(true);
        b.nudgenow.darken();
        b.toplogo.show("title");
        b.v.logophase = 0;
    }
}

void Attract::chase_tick() {
    MainBoard& b = m_.main;
    int& s = b.v.attractstep;
    if (s >= 1 && s <= chase_last_step) {
        const Chase& step = chase_[s];
        if (step.lamp == all_lamps_out) {
            m_.number_trail->unlight_all();
        } else if (step.lamp != no_lamp) {
            b.trail[step.lamp]->set_backcolor(chase_lamp_back);
            b.trail[step.lamp]->set_forecolor(chase_lamp_text);
        }
        if (*step.nudges) b.picture1.show(step.nudges);
        if (step.light)
            step.button->light();
        else
            step.button->darken();
    }
    s = (s >= 1 && s < chase_last_step) ? s + 1 : 1;
}

} // namespace lodestone
