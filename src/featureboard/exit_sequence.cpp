#include "featureboard/exit_sequence.hpp"

#include <array>
#include <cmath>
#include <string>

#include "core/money.hpp"
#include "featureboard/board_buttons.hpp"
#include "featureboard/board_end.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_opening.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

long top_up_pence(float prize) {
    // The pence as the LED line shows them: the last two digits of the amount.
    const std::string fixed = format_fixed(prize);
    const long pence = std::stol(fixed.substr(fixed.size() - 2));
    return pence == 0 ? 0 : 100 - pence;
}

namespace {

// The top-up by exitstep: the LED text (W the prize, B the bonus, T their sum) and the sound.
enum class TopUpText { won, bonus_win, bonus, sum, equals };
struct TopUpRow {
    int step;
    TopUpText text;
    const char* sound;
};
// clang-format off
const std::array<TopUpRow, 5> top_up_rows{{
    {1,  TopUpText::won,       nullptr},        // "YOU HAVE WON " W
    {4,  TopUpText::bonus_win, "bonuswin.wav"}, // "* BONUS WIN *"
    {8,  TopUpText::bonus,     "win.wav"},      // "* " B " *"
    {12, TopUpText::sum,       "bonuswin.wav"}, // W " + " B
    {16, TopUpText::equals,    "bonuswin.wav"}, // "EQUALS " T
}};
// clang-format on
constexpr int top_up_last_step = 20; // the prize becomes W + B and the exit goes on
constexpr int exit_last_step = 15;   // the payment starts and the board closes

} // namespace

std::string won_text(float amount) {
    return "     YOU HAVE WON " + format_fixed(amount);
}

ExitSequence::ExitSequence(Machine& m)
    : m_(m), exittimer_(m.feature.timer("exittimer")), bonus_win_(m.feature.timer("bonus_win")) {
    m_.loop.set_handler(exittimer_, [this] { exit_tick(); });
    m_.loop.set_handler(bonus_win_, [this] { bonus_tick(); });
}

void ExitSequence::start() {
    m_.loop.start(exittimer_);
}

bool ExitSequence::running() const {
    return m_.loop.running(exittimer_) || m_.loop.running(bonus_win_);
}

void ExitSequence::exit_tick() {
    // A ladder's add that reaches the Jackpot while the prize is being shown or topped up:
    // the chase pays the 15.00 and closes the board, and the exit ends where it stands.
    if (jackpot_has_the_board(m_, {exittimer_, bonus_win_})) return;
    FeatureBoard& b = m_.feature;
    MachineState& s = m_.state;
    b.collect.disable();
    disable_and_darken({&b.exchangebutton, &b.stopfeature, &b.startbutton, &b.featurebutton,
                        &b.cashbutton, &b.shotbutton});
    if (const long bonus = top_up_pence(s.win_amount); bonus != 0) {
        // Pence that are no multiple of 10 are topped up to the next pound all the same.
        b.v.exitstep = 1;
        s.exit_counter = 100;
        s.bonus_total = static_cast<float>(bonus) / 100.0f;
        m_.loop.stop(exittimer_);
        m_.loop.start(bonus_win_);
        return;
    }
    int& step = b.v.exitstep;
    if (step >= 1 && step <= 14) {
        if (step % 2 == 1)
            b.displayline.set_caption("");
        else
            b.displayline.set_caption(s.win_amount > 0 ? won_text(s.win_amount)
                                                       : "       *** LOSER ***");
    } else if (step == exit_last_step) {
        m_.loop.stop(exittimer_);
        step = 0;
        if (s.win_amount > 0) m_.play->pay_win();
        m_.feature_opening->close();
        return;
    }
    ++step;
}

void ExitSequence::bonus_tick() {
    if (jackpot_has_the_board(m_, {exittimer_, bonus_win_})) return;
    FeatureBoard& b = m_.feature;
    MachineState& s = m_.state;
    int& step = b.v.exitstep;
    const float w = s.win_amount;
    const float bonus = s.bonus_total;
    // The topped-up prize in whole pounds, exactly.
    const float total = std::round((w + bonus) * 100.0f) / 100.0f;
    if (step == top_up_last_step) {
        m_.accounts->award(total);
        s.bonus_total = 0;
        step = 1;
        m_.loop.stop(bonus_win_);
        m_.loop.start(exittimer_);
        return;
    }
    for (const TopUpRow& row : top_up_rows) {
        if (row.step != step) continue;
        std::string text;
        switch (row.text) {
        case TopUpText::won:
            text = won_text(w);
            break;
        case TopUpText::bonus_win:
            text = "       * BONUS WIN *";
            break;
        case TopUpText::bonus:
            text = "          * " + format_fixed(bonus) + " * ";
            break;
        case TopUpText::sum:
            text = "        " + format_fixed(w) + " + " + format_fixed(bonus);
            break;
        case TopUpText::equals:
            text = "        EQUALS " + format_fixed(total);
            break;
        }
        b.displayline.set_caption(text);
        if (row.sound) m_.play_sound(row.sound);
    }
    ++step;
}

} // namespace lodestone
