#include "games/feature_spin.hpp"

#include <string>

#include "games/lucky_sevens.hpp"
#include "games/pick_a_win.hpp"
#include "games/spin_results.hpp"
#include "games/win_spins.hpp"
#include "games/win_streak.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"

namespace lodestone {
namespace {

constexpr int stop_step = 9;  // the step that brings the stage's reel to rest
constexpr int speed_step = 4; // the step at which the reel speed decides

// clang-format off
// Which game brings a reel to rest, by current_feature.
struct StopRoutine {
    const char* feature;
    void (*stop)(Machine&, int reel);
};
const std::array<StopRoutine, 4> stop_routines{{
    {feature_name::luckysevens, [](Machine& m, int reel) { m.lucky_sevens->reel_stop(reel); }},
    {feature_name::winstreak,   [](Machine& m, int reel) { m.win_streak->reel_stop(reel); }},
    {feature_name::pickawin,    [](Machine& m, int reel) { m.pick_a_win->reel_stop(reel); }},
    {feature_name::winspins,    [](Machine& m, int reel) { m.win_spins->reel_stop(reel); }},
}};
// clang-format on

} // namespace

FeatureSpin::FeatureSpin(Machine& m) : m_(m) {
    for (int s = 1; s <= 3; ++s) {
        spinreel_[s] = m.main.timer(numbered("spinreel", s));
        m_.loop.set_handler(spinreel_[s], [this, s] { stage_tick(s); });
    }
}

void FeatureSpin::drawn_start_tick(TimerId timer, std::span<const PayoutBand> bands) {
    if (!wait_over(timer)) return;
    m_.holds->clear();
    draw(bands, m_.main.v.featurepick);
    start();
    m_.main.stopper.disable();
}

void FeatureSpin::draw(std::span<const PayoutBand> bands, int& pick) {
    pick = draw_pick(m_.random, bands, m_.state.payout_percent);
}

const SpinResult* FeatureSpin::rest(int reel, std::span<const SpinResult> results) {
    return rest(reel, results, m_.main.v.featurepick);
}

const SpinResult* FeatureSpin::rest(int reel, std::span<const SpinResult> results, int pick) {
    const SpinResult& result = result_of(results, pick);
    show(reel, result);
    if (reel < 3) {
        next_stage(reel);
        return nullptr;
    }
    return &result;
}

void FeatureSpin::start() {
    m_.main.v.spinstep = 1;
    m_.loop.start(spinreel_[1]);
}

void FeatureSpin::next_stage(int reel) {
    m_.main.v.spinstep = 1;
    m_.loop.start(spinreel_[reel + 1]);
}

void FeatureSpin::show(int reel, const SpinResult& result) {
    m_.main.reel[reel]->show(result.reel[reel].window);
    m_.state.reel_symbol[reel] = result.reel[reel].symbol;
}

bool FeatureSpin::wait_over(TimerId timer) {
    MainBoard& b = m_.main;
    b.start.disable();
    // A count another timer left past the end ends the wait too.
    if (b.v.startstep >= wait_ticks) {
        b.v.startstep = 1;
        m_.loop.stop(timer);
        return true;
    }
    ++b.v.startstep;
    return false;
}

void FeatureSpin::stage_tick(int stage) {
    MainBoardVars& v = m_.main.v;
    // A count left outside the stage's steps starts the blur again.
    if (v.spinstep < 1 || v.spinstep > stop_step) v.spinstep = 1;
    if (v.spinstep == stop_step) {
        m_.loop.stop(spinreel_[stage]);
        m_.play_sound("reelstop.wav");
        v.spinstep = 1;
        reel_stopped(stage);
        return;
    }
    // The feature spin shows the same blur as an ordinary spin's timer of the same stage.
    for (int reel = stage; reel <= 3; ++reel) {
        const char* picture = blur_picture(stage, v.spinstep, reel);
        if (picture && !v.held[reel]) m_.main.reel[reel]->show(picture);
    }
    if (v.spinstep == speed_step) {
        // Fast skips steps 5 to 8; random is fast one time in three; slow (and any other
        // setting) runs them.
        const int speed = m_.state.reel_speed;
        const bool fast = speed == 1 || (speed == 3 && m_.draw(3) == 3);
        v.spinstep = fast ? stop_step : speed_step + 1;
        return;
    }
    ++v.spinstep;
}

void FeatureSpin::reel_stopped(int reel) {
    for (const StopRoutine& row : stop_routines)
        if (m_.state.current_feature == row.feature) {
            row.stop(m_, reel);
            return;
        }
    // No feature spin is in play any more: the reels stand and start comes back.
    m_.show_money_line();
    if (m_.play->between_plays()) m_.main.start.enable();
}

} // namespace lodestone
