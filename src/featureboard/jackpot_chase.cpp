#include "featureboard/jackpot_chase.hpp"

#include <array>

#include "featureboard/board_buttons.hpp"
#include "featureboard/board_end.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

constexpr int groups = 6; // the ring falls into six groups of four squares
constexpr int phases = 4; // the board flash: on, hold, off, hold

// The chase, by `chasestep`: the group lit on that tick; the group before it goes dark.
// clang-format off
constexpr std::array<std::array<int, 4>, groups + 1> chase_groups{{
    {},              // 0: only the first chase of the program's run starts here
    {1, 7, 13, 19},  // 1
    {2, 8, 14, 20},  // 2
    {3, 9, 15, 21},  // 3
    {4, 10, 16, 22}, // 4
    {5, 11, 17, 23}, // 5
    {6, 12, 18, 24}, // 6
}};
// clang-format on

// The board flash, by `flashphase`.
enum class Flash { none, on, off };
// clang-format off
constexpr std::array<Flash, phases + 1> flash_by_phase{
    Flash::none, // 0: only the first chase of the program's run starts here
    Flash::on,   // 1: everything lit, the LED line inverted
    Flash::none, // 2: held
    Flash::off,  // 3: everything dark, the LED line plain
    Flash::none, // 4: held
};
// clang-format on

int next(int value, int last) {
    return value >= last ? 1 : value + 1;
}

} // namespace

JackpotChase::JackpotChase(Machine& m)
    : m_(m), b_(m.feature), flashing_lights_(b_.timer("flashing_lights")),
      butflash_(b_.timer("butflash")) {
    m_.loop.set_handler(flashing_lights_, [this] { tick(); });
    m_.ladders->hand_offs.start_jackpot_chase = [this] { start(); };
}

void JackpotChase::start() {
    m_.loop.stop(butflash_);
    // Every chase runs its full length, whatever an earlier one left in the count.
    if (!m_.loop.running(flashing_lights_)) b_.v.flashticks = 0;
    m_.loop.start(flashing_lights_);
}

bool JackpotChase::running() const {
    return m_.loop.running(flashing_lights_);
}

void JackpotChase::tick() {
    FeatureBoardVars& v = b_.v;
    if (v.chasestep >= 1 && v.chasestep <= groups) chase(v.chasestep);
    if (v.flashphase >= 0 && v.flashphase <= phases) {
        const Flash flash = flash_by_phase[static_cast<std::size_t>(v.flashphase)];
        if (flash == Flash::on) flash_on();
        if (flash == Flash::off) flash_off();
    }
    v.chasestep = next(v.chasestep, groups);
    v.flashphase = next(v.flashphase, phases);
    if (v.flashticks >= ticks - 1) {
        // The 95th tick: the main board pays the 15 and the board closes.
        v.flashticks = 0;
        m_.loop.start(m_.main.wintobank);
        close_feature_board(m_);
        return;
    }
    ++v.flashticks;
}

void JackpotChase::chase(int group) {
    const int before = group == 1 ? groups : group - 1;
    for (int s : chase_groups[static_cast<std::size_t>(before)])
        b_.square[s]->darken();
    for (int s : chase_groups[static_cast<std::size_t>(group)])
        b_.square[s]->light();
}

void JackpotChase::flash_on() {
    disable_and_darken({&b_.lobutton, &b_.hibutton});
    b_.displayline.set_flag(true);
    m_.ladders->ladders_all_on();
    b_.qpanel.show("qpanellight");
    b_.toplogo.show("title");
    for (Element* button : {&b_.featurebutton, &b_.cashbutton, &b_.shotbutton, &b_.cancelbutton})
        button->darken();
    for (Element* button : {&b_.startbutton, &b_.exchangebutton, &b_.collect, &b_.stopfeature})
        if (button->visible()) button->darken();
}

void JackpotChase::flash_off() {
    for (Element* button : {&b_.lobutton, &b_.hibutton}) {
        button->disable();
        button->light();
    }
    b_.displayline.set_flag(false);
    m_.ladders->features_off();
    m_.ladders->cash_off();
    m_.ladders->shots_off();
    b_.qpanel.show("qpaneldark");
    b_.toplogo.show("title2");
    for (Element* button : {&b_.featurebutton, &b_.cashbutton, &b_.shotbutton, &b_.cancelbutton})
        button->light();
    for (Element* button : {&b_.startbutton, &b_.exchangebutton, &b_.collect, &b_.stopfeature})
        if (button->visible()) button->light();
}

} // namespace lodestone
