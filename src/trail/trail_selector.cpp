#include "trail/trail_selector.hpp"

#include <algorithm>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "trail/bonus.hpp"
#include "trail/feature_start.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

constexpr int last_draw = 10;
// At this payout percentage or more the selector shows 8 in place of FEATURE START.
constexpr float mean_payout = 90.0f;
// A draw equal to the last position is drawn again; a random source that keeps repeating
// itself is answered, after this many, by the next step up.
constexpr int max_redraws = 100;

} // namespace

TrailSelector::TrailSelector(Machine& m) : m_(m), timer_(m.main.timer("selector")) {
    m_.loop.set_handler(timer_, [this] { tick(); });
}

void TrailSelector::tick() {
    MainBoardVars& v = m_.main.v;
    v.lastselect = v.trailpos;
    // A position past FEATURE START puts out the whole trail.
    m_.number_trail->unlight_up_to(std::min(v.trailpos, feature_step));
    v.trailpos = m_.draw_unlike(feature_step, v.lastselect, max_redraws);
    // The bar on FEATURE START comes after the repeat test: 8 can then show twice running.
    if (m_.state.payout_percent >= mean_payout && v.trailpos == feature_step) v.trailpos = 8;
    m_.number_trail->light_up_to(v.trailpos);
    m_.play_sound("select.wav");
    if (++v.selectcount < last_draw) return;
    m_.show_money_line();
    v.selectcount = 0;
    m_.main.stopper.disable();
    m_.loop.stop(timer_);
    // The tenth draw stands, read from the lamps as they show.
    if (m_.number_trail->is_lit(feature_step)) {
        m_.feature_start->start_full_trail();
    } else if (m_.number_trail->is_lit(bonus_step) && !m_.number_trail->is_lit(bonus_step + 1)) {
        m_.bonus->enter();
    } else {
        m_.play->offer_start();
    }
}

void TrailSelector::stop_press() {
    MainBoard& b = m_.main;
    b.v.selectcount = 0;
    b.stopper.darken();
    b.stopper.disable();
    m_.loop.stop(timer_);
    settle();
}

void TrailSelector::settle() {
    MainBoardVars& v = m_.main.v;
    if (v.trailpos == bonus_step) {
        m_.bonus->enter();
    } else if (v.trailpos == feature_step) {
        m_.feature_start->start_full_trail();
    } else {
        // The play ends here, with no hold chance: the next play clears the trail.
        m_.show_money_line();
        m_.play->offer_start();
    }
}

} // namespace lodestone
