// The main board's cycle from money to money: the transfer from the bank, the start
// press, the spin's end, the win line, the end of a play and paying a win into the bank.
#pragma once

#include <vector>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class PlayCycle {
  public:
    explicit PlayCycle(Machine& m);

    void transfer_press(); // transfer, key 0, "Insert Coin"
    void start_press();
    void all_reels_stopped();
    void evaluate(); // the win line against the win table
    // A free spin's reels have all stopped: the line is evaluated.
    void free_spin_done();
    void end_of_play();
    // A game ends the play with start offered at once (no hold offer, no nudge chance);
    // with no money left anywhere attract mode follows, as after any play.
    void offer_start();
    // No spin, payment, fanfare, game or offer is under way: a start press may begin a play.
    bool between_plays() const;
    // A new game ends the games start never breaks into (the fanfare, roll 'em, the reel
    // skill, the repeat chance); true when one was running.
    bool end_held_games();
    // Anyone who awards money sets win_amount (and current_feature) and calls this.
    void pay_win();

    // Timer ticks.
    void banktocredits_tick();
    void wintobank_tick();
    void start_spin_in_tick();

  private:
    void per_play_reset();
    void choose_free_spin_reels();
    // A free spin ends with no win (or is given up): start comes back.
    void end_free_spin();
    Machine& m_;
    std::vector<TimerId> between_play_; // the timers that may run between plays
    std::vector<TimerId> start_held_;   // the games start never breaks into
};

// The line win of three symbols, 0 when the line does not win.
float line_win(const char* a, const char* b, const char* c);

} // namespace lodestone
