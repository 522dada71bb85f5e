#include "featureboard/gamble.hpp"

#include <array>
#include <string_view>

#include "featureboard/board_buttons.hpp"
#include "featureboard/dice.hpp"
#include "featureboard/exit_sequence.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/game_over.hpp"
#include "featureboard/ladders.hpp"
#include "featureboard/walk.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {

namespace {

// The LED prompt: each text is followed by the next one of its cycle.
struct PromptRow {
    std::string_view now, next;
};
// clang-format off
const std::array<PromptRow, 4> prompt_without_exchange{{
    {"",                      "           HIGHER"},
    {"           HIGHER",     "            OR"},
    {"            OR",        "           LOWER"},
    {"           LOWER",      ""},
}};
const std::array<PromptRow, 4> prompt_with_exchange{{
    {"",                      "           HIGHER"},
    {"           HIGHER",     "          OR LOWER"},
    {"          OR LOWER",    "        OR EXCHANGE ?"},
    {"        OR EXCHANGE ?", ""},
}};
// clang-format on

// The Hi/Lo flasher by histep 1..10: the interval it sets (0: unchanged) and which button
// is lit (when enabled); the other is dark.
struct HiStep {
    int interval;
    bool hi_lit;
};
// clang-format off
const std::array<HiStep, 11> hi_steps{{
    {0,   false}, // 0: only counts (before the first tick of the run)
    {200, true},  // 1
    {0,   false}, // 2
    {200, true},  // 3
    {0,   false}, // 4
    {100, true},  // 5
    {0,   false}, // 6
    {100, true},  // 7
    {0,   false}, // 8
    {100, true},  // 9
    {0,   false}, // 10
}};
// clang-format on

} // namespace

Gamble::Gamble(Machine& m)
    : m_(m), gambletimer_(m.feature.timer("gambletimer")), hitimer_(m.feature.timer("hitimer")),
      win_timer_(m.feature.timer("win_timer")), exchange_timer_(m.feature.timer("exchange_timer")) {
    m_.loop.set_handler(gambletimer_, [this] { gambletimer_tick(); });
    m_.loop.set_handler(hitimer_, [this] { hitimer_tick(); });
    m_.loop.set_handler(win_timer_, [this] { win_timer_tick(); });
    m_.loop.set_handler(exchange_timer_, [this] { exchange_timer_tick(); });
    LadderHandOffs& h = m_.ladders->hand_offs;
    h.stop_win_timer = [this] { m_.loop.stop(win_timer_); };
    h.stop_gambletimer = [this] { m_.loop.stop(gambletimer_); };
    h.resume_gamble = [this] { resume(); };
    h.stop_gamble_timers = [this] { stop_timers(); };
}

bool Gamble::gambled() const {
    return cash_rung_for(m_.state.win_amount) != 0;
}

void Gamble::start() {
    FeatureBoard& b = m_.feature;
    if (!gambled() && m_.state.win_amount != cash_value(top_rung)) {
        // An amount no rung shows is not gambled: only collect is offered.
        disable_and_darken({&b.hibutton, &b.lobutton});
        b.displayline.set_caption("     * COLLECT YOUR WIN *");
        return;
    }
    b.displayline.set_caption("           HIGHER");
    m_.loop.start(gambletimer_);
    m_.play_sound("hilo.wav");
}

void Gamble::stop_timers() {
    for (TimerId t : {exchange_timer_, gambletimer_, win_timer_, hitimer_})
        m_.loop.stop(t);
}

void Gamble::gambletimer_tick() {
    FeatureBoard& b = m_.feature;
    if (m_.state.win_amount == cash_value(top_rung)) {
        b.displayline.set_caption("      JACKPOT REPEATER");
        return;
    }
    if (m_.state.board_mode != board_mode::hilo) return;
    const auto& cycle = b.exchangebutton.enabled() ? prompt_with_exchange : prompt_without_exchange;
    for (const PromptRow& row : cycle)
        if (b.displayline.caption() == row.now) {
            b.displayline.set_caption(std::string(row.next));
            return;
        }
}

void Gamble::hitimer_tick() {
    FeatureBoard& b = m_.feature;
    int& step = b.v.histep;
    if (step >= 1 && step <= 10) {
        const HiStep& row = hi_steps[static_cast<std::size_t>(step)];
        if (row.interval != 0) m_.loop.set_interval(hitimer_, row.interval);
        Element& lit = row.hi_lit ? b.hibutton : b.lobutton;
        Element& dark = row.hi_lit ? b.lobutton : b.hibutton;
        if (lit.enabled()) lit.light();
        dark.darken();
    }
    step = step >= 10 ? 1 : step + 1;
}

void Gamble::win_timer_tick() {
    FeatureBoard& b = m_.feature;
    if (m_.state.board_mode != board_mode::hilo) return;
    // The box of the rung above the win blinks, and losegamble against it.
    const int rung = cash_rung_for(m_.state.win_amount);
    if (rung == 0) return;
    Element& box = b.box(Ladder::cash, rung + 1);
    if (box.backcolor() == ladder_look(Ladder::cash).unlit_back) {
        m_.ladders->light(Ladder::cash, rung + 1);
        b.losegamble.set_visible(false);
    } else {
        m_.ladders->unlight(Ladder::cash, rung + 1);
        b.losegamble.set_visible(true);
    }
}

void Gamble::exchange_timer_tick() {
    FeatureBoard& b = m_.feature;
    int& phase = b.v.swapphase;
    if (phase == 1 || phase == 2) {
        // Phase 1 lights the odd squares, phase 2 the even ones; the others go dark.
        for (int i = 1; i <= square_count; ++i)
            if ((i % 2 == 1) == (phase == 1))
                b.square[i]->light();
            else
                b.square[i]->darken();
    }
    phase = phase >= 2 ? 1 : phase + 1;
}

void Gamble::hi_press() {
    guess(true);
}

void Gamble::lo_press() {
    guess(false);
}

void Gamble::guess(bool hi) {
    FeatureBoard& b = m_.feature;
    m_.loop.stop(gambletimer_);
    b.collect.disable();
    b.exchangebutton.disable();
    (hi ? b.hibutton : b.lobutton).light();
    (hi ? b.lobutton : b.hibutton).darken();
    b.hibutton.disable();
    b.lobutton.disable();
    // A guess that cannot win (Hi on a 6, Lo on a 1) throws nothing.
    if (hi ? b.v.dicevalue < 6 : b.v.dicevalue > 1) {
        b.v.guess = hi ? "hi" : "lo";
        m_.dice->roll_dice();
    }
}

void Gamble::result() {
    FeatureBoard& b = m_.feature;
    if (guess_wins(b.v.guess, b.v.lastdice, b.v.dicevalue)) {
        m_.play_sound("hilo.wav");
        b.displayline.set_caption("    *** W I N N E R ***");
        b.losegamble.set_visible(false);
        ++b.v.cashrung;
        // Hi, Lo, collect and the exchange come back when the climb has stopped on its
        // rung (resume), so no choice can cut the climb short.
        m_.ladders->climb_cash();
        return;
    }
    m_.loop.stop(exchange_timer_);
    b.exchangebutton.disable();
    m_.ladders->squares_on();
    disable_and_darken({&b.lobutton, &b.hibutton});
    m_.ladders->cash_off();
    game_over_sound(m_);
    b.displayline.set_caption("       *** LOSER ***");
    b.losegamble.set_visible(true);
    lose_the_board(m_);
}

void Gamble::resume() {
    FeatureBoard& b = m_.feature;
    m_.loop.start(win_timer_);
    m_.loop.start(gambletimer_);
    if (b.v.dicevalue != 6) b.hibutton.enable();
    if (b.v.dicevalue != 1) b.lobutton.enable();
    b.collect.enable();
    if (!b.exchangebutton.enabled()) offer_exchange();
}

void Gamble::offer_exchange() {
    m_.feature.exchangebutton.enable();
    m_.loop.start(exchange_timer_);
}

void Gamble::exchange_press() {
    FeatureBoard& b = m_.feature;
    if (!b.exchangebutton.enabled()) return;
    // One exchange: the button goes away with the press. The prompt has no gamble to
    // prompt for any more.
    b.exchangebutton.disable();
    m_.loop.stop(gambletimer_);
    m_.loop.stop(exchange_timer_);
    m_.ladders->squares_on();
    m_.play_sound("exchange.wav");
    b.v.shotrung = 1;
    m_.ladders->light(Ladder::shots, 1);
    b.v.featurerung = 1;
    m_.ladders->light(Ladder::features, 1);
    b.stopfeature.set_visible(true);
    m_.ladders->cash_off();
    m_.ladders->cash_stack();
    m_.walk->enter_feature();
}

void Gamble::collect_press() {
    FeatureBoard& b = m_.feature;
    b.exchangebutton.disable();
    b.exchangebutton.darken();
    if (m_.state.board_mode == board_mode::feature) {
        // A taken offer ends the board: no shot after it.
        b.stopfeature.disable();
        if (m_.state.win_amount == cash_value(top_rung)) {
            m_.ladders->jackpot_repeater();
            return;
        }
        m_.play_sound("win.wav");
        b.collect.disable();
        m_.exit->start();
        return;
    }
    m_.play_sound("win.wav");
    for (TimerId t : {hitimer_, win_timer_, gambletimer_})
        m_.loop.stop(t);
    m_.ladders->cash_off();
    m_.ladders->features_off();
    m_.ladders->shots_off();
    m_.loop.stop(exchange_timer_);
    m_.ladders->squares_on();
    m_.ladders->cash_for_win();
    disable_and_darken({&b.hibutton, &b.lobutton});
    // One press starts one exit.
    b.collect.disable();
    m_.exit->start();
}

} // namespace lodestone
