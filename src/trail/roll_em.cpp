#include "trail/roll_em.hpp"

#include <array>

#include "machine/accounts.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {
namespace {

// What each roll step shows on all three reels and pays: step k is stop 17 - k of the
// strip. The red seven pays 12.00 at stop 14 but only 8.00 at stop 8.
struct RollRow {
    const char* window;
    const char* symbol;
    float pays;
};
constexpr int last_roll = 16;
// clang-format off
const std::array<RollRow, last_roll + 1> roll{{
    {nullptr, nullptr,  0.0f},  // 0: nothing shows yet
    {"pcb",   "cherry", 2.0f},  // 1: stop 16
    {"spc",   "pound",  1.0f},  // 2: stop 15
    {"msp",   "rseven", 12.0f}, // 3: stop 14
    {"sms",   "melon",  3.0f},  // 4: stop 13
    {"bsm",   "bseven", 8.0f},  // 5: stop 12
    {"pbs",   "bar",    5.0f},  // 6: stop 11
    {"cpb",   "pound",  1.0f},  // 7: stop 10
    {"scp",   "cherry", 2.0f},  // 8: stop 9
    {"psc",   "rseven", 8.0f},  // 9: stop 8
    {"mps",   "pound",  1.0f},  // 10: stop 7
    {"cmp",   "melon",  3.0f},  // 11: stop 6
    {"bcm",   "cherry", 2.0f},  // 12: stop 5
    {"sbc",   "bar",    5.0f},  // 13: stop 4
    {"psb",   "bseven", 8.0f},  // 14: stop 3
    {"bps",   "pound",  1.0f},  // 15: stop 2
    {"cbp",   "bell",   15.0f}, // 16: stop 1
}};
// clang-format on

} // namespace

RollEm::RollEm(Machine& m) : m_(m), rollem_(m.main.timer("rollem")) {
    m_.loop.set_handler(rollem_, [this] { tick(); });
}

void RollEm::tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    // A start press mid-roll would stake a play over the roll's win.
    b.start.disable();
    m_.play_sound("dong.wav");
    const int k = v.rollstep;
    if (k >= 1 && k <= last_roll) {
        const RollRow& row = roll[k];
        for (int r = 1; r <= 3; ++r) {
            m_.state.reel_symbol[r] = row.symbol;
            b.reel[r]->show(row.window);
        }
        m_.accounts->award(row.pays);
    }
    v.rollstep = k >= last_roll || k < 0 ? 1 : k + 1;
}

void RollEm::stop_press() {
    m_.main.stopper.disable();
    m_.play->pay_win();
    m_.loop.stop(rollem_);
}

} // namespace lodestone
