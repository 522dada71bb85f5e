// The accounting events: the only ways money moves between the machine's accounts.
#pragma once

#include <functional>

namespace lodestone {

class Machine;

// The accounting events, as an observer is told of them.
enum class Entry {
    stake,            // a paid play starts
    count_play,       // all reels of a paid play have stopped
    pay_step,         // one 20p step of paying a win into the bank
    transfer_step,    // one 25p step of a transfer from the bank to the credits
    new_game,         // fresh credit, empty bank
    reset_statistics, // the statistics back to their starting values
    exit_high_score,  // the bank handed to the high-score entry at shutdown
    repeat_stake,     // a taken jackpot repeat chance
    award,            // a win is set for paying into the bank
    play_reset,       // a paid play's reset drops what a win left below a paying step
    gamble_lost,      // a lost gamble takes the win away
    count_respin,     // a RESPIN's reels have stopped: counted like a play, with no stake
};

class Accounts {
  public:
    explicit Accounts(Machine& m) : m_(m) {}

    // Told just before (after = false) and just after (after = true) every accounting
    // event, so a checker can see exactly what each one moved. Nothing in the machine
    // depends on it.
    using Observer = std::function<void(Entry, bool after)>;
    void set_observer(Observer observer) { observer_ = std::move(observer); }

    // A paid play starts: the stake, the pots, the money line, the hopper or the cashbox.
    void take_stake();
    // All reels of a paid play have stopped: the play counts into money_in.
    void count_paid_play();
    // A RESPIN's reels have stopped: it counts into money_in like a play, though nothing was
    // staked for it.
    void count_respin();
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
    // A taken jackpot repeat chance costs 25p of credit, staked like a play.
    void take_repeat_stake();
    // A win is awarded: win_amount becomes the amount to pay into the bank.
    void award(float amount);
    // A lost gamble: the win it stood on is gone.
    void lose_gamble();
    // The per-play reset: what a win left unpaid below a 20p step is dropped.
    void reset_win();
    // A win is still to be paid into the bank: more than the remainder below a 20p step
    // that the per-play reset drops.
    bool win_unpaid() const;
    // Recomputes the payout percentage only when both totals are above 0.
    void recompute_payout_guarded();
    // Recomputes it whenever something has been staked (money_in above 0).
    void recompute_payout();

  private:
    void note(Entry entry, bool after) {
        if (observer_) observer_(entry, after);
    }
    Machine& m_;
    Observer observer_;
};

} // namespace lodestone
