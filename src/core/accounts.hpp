// The accounting events: the only ways money moves between the machine's accounts.
#pragma once

namespace lodestone {

class Machine;

class Accounts {
  public:
    explicit Accounts(Machine& m) : m_(m) {}

    // A paid play starts: the stake, the pots, the money line, the hopper or the cashbox.
    void take_stake();
    // All reels of a paid play have stopped: the play counts into money_in.
    void count_paid_play();
    // One 20p step of paying a win into the bank.
    void pay_step();
    // One 25p step of a transfer from the bank to the credits.
    void transfer_step();
    // New game: fresh credit, empty bank, no pending win.
    void new_game_money();
    // The machine statistics back to their starting values.
    void reset_statistics();
    // The shutdown hands a qualifying bank to the high-score entry.
    void exit_with_high_score();
    // Recomputes the payout percentage only when both totals are above 0.
    void recompute_payout_guarded();
    // Recomputes it whenever something has been staked (money_in above 0).
    void recompute_payout();

  private:
    Machine& m_;
};

} // namespace lodestone
