#include "games/fast_cash.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/money.hpp"
#include "featureboard/board_buttons.hpp"
#include "featureboard/board_end.hpp"
#include "featureboard/exit_sequence.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// The cash ladder as fast cash values it, rung 1 at the bottom.
// clang-format off
constexpr std::array<float, top_rung + 1> rung_values{
    0.0f,  // below rung 1: nothing lit
    1.0f,  // m1
    2.0f,  // m160: worth 2.00 here, not its caption's 1.60
    2.0f,  // m2
    3.0f,  // m240
    4.0f,  // m360: worth 4.00 here, not its caption's 3.60
    4.0f,  // m4
    5.0f,  // m5
    6.0f,  // m6
    8.0f,  // m8
    15.0f, // m10: the jackpot
};
// clang-format on

// Which way the lamp goes, by the rung it stands on and the draw a = 1..4. Each way has an
// even chance, except on rung 4, where the lamp keeps its way.
enum class Way { down, up, keep };
struct WayRow {
    int from_rung, to_rung;
    Way low_draw;  // a = 1 or 2
    Way high_draw; // a = 3 or 4
};
// clang-format off
constexpr std::array<WayRow, 3> ways{{
    {1, 3,  Way::down, Way::up},
    {4, 4,  Way::keep, Way::keep},
    {5, 10, Way::up,   Way::down},
}};
// clang-format on

constexpr const char* up = "up";
constexpr const char* down = "down";

} // namespace

float fast_cash_value(int rung) {
    return rung_values[static_cast<std::size_t>(std::clamp(rung, 0, top_rung))];
}

FastCash::FastCash(Machine& m) : m_(m), b_(m.feature), fastcash_(b_.timer("fastcash")) {
    m_.loop.set_handler(fastcash_, [this] { tick(); });
}

bool FastCash::running() const {
    return m_.loop.running(fastcash_);
}

void FastCash::begin() {
    m_.state.current_feature = feature_name::fastcash;
    take_the_buttons(b_);
    b_.stopfeature.enable();
    m_.accounts->award(0);
    b_.v.stepcount = 1;
    m_.ladders->cash_off();
    m_.loop.start(fastcash_);
    m_.play_sound("fastcash.wav");
}

void FastCash::tick() {
    // A jackpot from a ladder's add has the board: the lamp stops.
    if (jackpot_has_the_board(m_, {fastcash_})) return;
    int& k = b_.v.stepcount;
    // The lamp only ever stands on rungs 1..10.
    k = std::clamp(k, bottom_rung, top_rung);
    const int a = m_.draw(4);
    for (const WayRow& row : ways) {
        if (k < row.from_rung || k > row.to_rung) continue;
        const Way way = a <= 2 ? row.low_draw : row.high_draw;
        if (way != Way::keep) m_.state.cash_direction = way == Way::up ? up : down;
    }
    const bool going_up = m_.state.cash_direction == up;
    // Going up lights the rung it leaves; going down darkens the rung it comes back from,
    // so the lit rungs always run from the bottom to the rung the win stands on.
    const float win = going_up ? fast_cash_value(k) : fast_cash_value(k - 1);
    if (going_up)
        m_.ladders->light(Ladder::cash, k);
    else
        m_.ladders->unlight(Ladder::cash, k);
    if (m_.state.win_amount != win) m_.accounts->award(win);
    k = std::clamp(going_up ? k + 1 : k - 1, bottom_rung, top_rung);
}

void FastCash::stop_press() {
    if (!running()) return;
    m_.play_sound("shots.wav");
    m_.loop.stop(fastcash_);
    b_.stopfeature.disable();
    b_.v.stepcount = 1;
    if (jackpot_if_top(m_)) return;
    b_.displayline.set_caption(won_text(m_.state.win_amount));
    start_board_exit(m_);
}

} // namespace lodestone
