#include "core/accounts.hpp"

#include "core/machine.hpp"
#include "core/money.hpp"

namespace lodestone {

void Accounts::take_stake() {
    note(Entry::stake, false);
    MachineState& s = m_.state;
    m_.main.v.credits -= 0.25f;
    // The pots accrue in two halves, as the machine has always added them.
    s.drift += 0.04f;
    s.streak += 0.16f;
    s.drift += 0.04f;
    s.streak += 0.16f;
    s.pot_c += 0.05f;
    m_.show_money_line();
    if (s.hopper < 125.0f)
        s.hopper += 0.25f;
    else
        s.cashbox += 0.25f;
    note(Entry::stake, true);
}

void Accounts::count_paid_play() {
    note(Entry::count_play, false);
    m_.state.money_in += 0.25f;
    recompute_payout();
    note(Entry::count_play, true);
}

void Accounts::pay_step() {
    note(Entry::pay_step, false);
    MachineState& s = m_.state;
    s.win_amount -= 0.20f;
    // Float steps of 20p leave a residue where the win is really paid out (a £1.60 win
    // leaves -2.98e-08); the win then stands at exactly 0, or attract mode's "nothing
    // left" test would never hold.
    if (is_nothing(s.win_amount)) s.win_amount = 0;
    s.bank += 0.20f;
    s.hopper -= 0.20f;
    s.money_out += 0.20f;
    if (s.streak > 0)
        s.streak -= 0.20f;
    else if (s.drift > 0)
        s.drift -= 0.20f;
    else
        s.streak -= 0.20f;
    m_.show_win_line();
    recompute_payout();
    note(Entry::pay_step, true);
}

void Accounts::transfer_step() {
    note(Entry::transfer_step, false);
    m_.state.bank -= 0.25f;
    m_.main.v.credits += 0.25f;
    m_.show_money_line();
    note(Entry::transfer_step, true);
}

void Accounts::new_game_money() {
    note(Entry::new_game, false);
    m_.state.bank = 0;
    m_.state.win_amount = 0;
    m_.main.v.credits = 5.0f;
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
    m_.main.v.credits -= 0.25f;
    note(Entry::repeat_stake, true);
}

void Accounts::award(float amount) {
    note(Entry::award, false);
    m_.state.win_amount = amount;
    note(Entry::award, true);
}

void Accounts::reset_win() {
    note(Entry::play_reset, false);
    m_.state.win_amount = 0;
    note(Entry::play_reset, true);
}

bool Accounts::win_unpaid() const {
    return m_.state.win_amount > 0.15f;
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
