#include "featureboard/feature_launch.hpp"

#include <array>

#include "featureboard/board_end.hpp"
#include "featureboard/feature_board.hpp"
#include "games/fast_cash.hpp"
#include "games/lucky_sevens.hpp"
#include "games/pick_a_win.hpp"
#include "games/win_spins.hpp"
#include "games/win_streak.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

using H = FeatureLaunch::HandOver;
// The launches the machine has, by their timer on the feature board.
// clang-format off
constexpr std::array<FeatureLaunch::Row, 7> launches{{
    // timer                title                      at the hand-over
    {"start_reelskill",    "       * REEL SKILL *",   H::reel_skill},   // the main board's reel skill
    {"start_letsspin",     "        * SPIN'EM *",     H::lets_spin},    // the main board's roll 'em
    {"start_sevenspinner", "     * LUCKY SEVENS *",   H::lucky_sevens}, // one spin onto sevens
    {"start_winstreak",    "       * WIN STREAK *",   H::win_streak},   // spins while the streak lasts
    {"start_winspins",     "       * SCARY SPINS *",  H::win_spins},    // three spins, paid summed
    {"start_pickawin",     "       * PICK A WIN *",   H::pick_a_win},   // up to five spins
    {"start_fastcash",     "       * FAST CASH *",    H::fast_cash},    // fast cash, on this board
}};
// clang-format on

// The GET READY arrows close in, by step; steps not listed leave the LED line alone.
struct ReadyRow {
    int step;
    const char* led;
};
// clang-format off
constexpr std::array<ReadyRow, 12> get_ready{{
    {10, "     >    GET READY    <"},
    {11, "      >   GET READY   <"},
    {12, "       >  GET READY  <"},
    {13, "        > GET READY <"},
    {14, "     >    GET READY    <"},
    {15, "      >   GET READY   <"},
    {16, "       >  GET READY  <"},
    {17, "        > GET READY <"},
    {18, "     >    GET READY    <"},
    {19, "      >   GET READY   <"},
    {20, "       >  GET READY  <"},
    {21, "        > GET READY <"},
}};
// clang-format on

} // namespace

FeatureLaunch::FeatureLaunch(Machine& m) : m_(m), b_(m.feature) {
    for (const Row& row : launches) {
        const TimerId timer = b_.timer(row.timer);
        m_.loop.set_handler(timer, [this, &row, timer] { tick(row, timer); });
    }
}

bool FeatureLaunch::has(const std::string& timer) const {
    for (const Row& row : launches)
        if (timer == row.timer) return true;
    return false;
}

void FeatureLaunch::start(const std::string& timer) {
    m_.loop.start(b_.timer(timer));
}

void FeatureLaunch::tick(const Row& row, TimerId timer) {
    // The count goes on from whatever its last use left; one past the hand-over (left by
    // another of the board's games) hands over at once rather than count on for ever.
    int& step = b_.v.stepcount;
    if (step >= hand_over_step) {
        b_.displayline.set_caption(row.title);
        hand_over(row, timer);
        return;
    }
    if (step == 1) {
        b_.displayline.set_caption(row.title);
        if (row.hand_over == H::pick_a_win) m_.state.current_feature = feature_name::pickawin;
    }
    for (const ReadyRow& ready : get_ready)
        if (ready.step == step) b_.displayline.set_caption(ready.led);
    ++step;
}

void FeatureLaunch::hand_over(const Row& row, TimerId timer) {
    if (row.hand_over == H::fast_cash) {
        m_.loop.stop(timer);
        m_.fast_cash->begin();
        return;
    }
    MainBoard& main = m_.main;
    if (row.hand_over == H::reel_skill || row.hand_over == H::lucky_sevens)
        m_.loop.pause_one_second();
    // The player gave up the ladder's cash for the game, which pays its own win.
    m_.accounts->award(0);
    b_.v.stepcount = 0;
    // The game's own start timer on the main board is running before the board closes, so
    // the closing does not offer start: the game owns the reels until its win is paid.
    switch (row.hand_over) {
    case H::reel_skill:
        m_.loop.start(main.timer("start_reelskill"));
        break;
    case H::lets_spin:
        main.stopper.enable();
        m_.loop.start(main.timer("rollem"));
        break;
    case H::lucky_sevens:
        m_.lucky_sevens->start();
        break;
    case H::win_streak:
        m_.win_streak->start();
        break;
    case H::win_spins:
        main.start.disable();
        m_.led("You have collected Winspins");
        m_.win_spins->start(3);
        break;
    case H::pick_a_win:
        // Named at the title too, but a count left past the title hands over without it.
        m_.pick_a_win->start();
        main.start.disable();
        break;
    case H::fast_cash: // stays on this board: begun above
        break;
    }
    m_.loop.stop(timer);
    close_feature_board(m_);
}

} // namespace lodestone
