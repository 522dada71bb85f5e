#include "machine/accounts.hpp"

#include "core/money.hpp"
#include "machine/cash.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {

void Accounts::take_stake() {
    note(Entry::stake, false);
    MachineState& s = m_.state;
    m_.main.v.credits -= cash::stake;
    // The pots accrue in two halves, as the machine has always added them.
    s.drift += cash::drift_half;
    s.streak += cash::streak_half;
    s.drift += cash::drift_half;
    s.streak += cash::streak_half;
    s.pot_c += cash::pot_c_share;
    m_.show_money_line();
    if (s.hopper < cash::hopper_full)
        s.hopper += cash::stake;
    else
        s.cashbox += cash::stake;
    note(Entry::stake, true);
}

void Accounts::count_paid_play() {
    note(Entry::count_play, false);
    m_.state.money_in += cash::stake;
    recompute_payout();
    note(Entry::count_play, true);
}

void Accounts::count_respin() {
    note(Entry::count_respin, false);
    m_.state.money_in += cash::stake;
    recompute_payout();
    note(Entry::count_respin, true);
}

void Accounts::pay_step() {
    note(Entry::pay_step, false);
    MachineState& s = m_.state;
    s.win_amount -= cash::paying_step;
    // Float steps of 20p leave a residue where the win is really paid out (a £1.60 win
    // leaves -2.98e-08); the win then stands at exactly 0, or attract mode's "nothing
    // left" test would never hold.
    if (is_nothing(s.win_amount)) s.win_amount = 0;
    s.bank += cash::paying_step;
    s.hopper -= cash::paying_step;
    s.money_out += cash::paying_step;
    if (s.streak > 0)
        s.streak -= cash::paying_step;
    else if (s.drift > 0)
        s.drift -= cash::paying_step;
    else
        s.streak -= cash::paying_step;
    m_.show_win_line();
    recompute_payout();
    note(Entry::pay_step, true);
}

void Accounts::transfer_step() {
    note(Entry::transfer_step, false);
    m_.state.bank -= cash::stake;
    m_.main.v.credits += cash::stake;
    m_.show_money_line();
    note(Entry::transfer_step, true);
}

void Accounts::new_game_money() {
    note(Entry::new_game, false);
    m_.state.bank = 0;
    m_.state.win_amount = 0;
    m_.main.v.credits = cash::new_game_credit;
    note(Entry::new_game, true);
}

void Accounts::reset_statistics() {
    note(Entry::reset_statistics, false);
    MachineState& s = m_.state;
    s.money_in = 100;
    s.money_out = 80;
    s.cashbox = 0;
    s.hopper = 125;
    s.streak = 0;
    s.drift = 0;
    note(Entry::reset_statistics, true);
}

void Accounts::exit_with_high_score() {
    note(Entry::exit_high_score, false);
    m_.state.final_score = m_.state.bank;
    m_.main.v.credits = 0;
    m_.state.bank = 0;
    note(Entry::exit_high_score, true);
}

void Accounts::take_repeat_stake() {
    note(Entry::repeat_stake, false);
    // A stake like a play's: counted into money_in, so the payout percentage sees it.
    m_.main.v.credits -= cash::stake;
    m_.state.money_in += cash::stake;
    recompute_payout();
    note(Entry::repeat_stake, true);
}

void Accounts::award(float amount) {
    note(Entry::award, false);
    m_.state.win_amount = amount;
    note(Entry::award, true);
}

void Accounts::lose_gamble() {
    note(Entry::gamble_lost, false);
    m_.state.win_amount = 0;
    note(Entry::gamble_lost, true);
}

void Accounts::reset_win() {
    note(Entry::play_reset, false);
    m_.state.win_amount = 0;
    note(Entry::play_reset, true);
}

bool Accounts::win_unpaid() const {
    return m_.state.win_amount > cash::win_paid;
}

void Accounts::recompute_payout_guarded() {
    if (m_.state.money_in > 0 && m_.state.money_out > 0) recompute_payout();
}

void Accounts::recompute_payout() {
    // Nothing staked yet means no percentage to speak of: keep the old one rather than
    // dividing by zero.
    if (m_.state.money_in > 0)
        m_.state.payout_percent = m_.state.money_out / m_.state.money_in * 100.0f;
}

} // namespace lodestone
