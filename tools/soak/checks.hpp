// The invariants a soak holds the machine to, each a named check run after every event
// (a timer tick or a piece of player input). A broken one is a Fault naming its check.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/event_loop.hpp"
#include "machine/accounts.hpp"

namespace lodestone {
class Board;
class Machine;
} // namespace lodestone

namespace lodestone::soak {

struct Fault {
    std::string check;
    std::string detail;
};

// The bounds the checks hold the machine to.
struct Limits {
    // More timers than this running at once means some timer is never stopped: the most
    // a busy main board and feature board need together is well below it.
    std::size_t enabled_timers = 24;
    // The one-second pause is the only thing that moves the clock inside a handler; a
    // handler that holds the machine for longer than this in virtual time is stuck.
    Millis handler_virtual_ms = 10'000;
};

// The money values of the machine, read as the checks see them: every field the main
// board and the machine-wide state tag as money, in the order they list them.
using Money = std::vector<float>;

class Checks {
  public:
    Checks(Machine& m, const Limits& limits);

    // The main board has just shown: what the machine holds now is the starting point.
    void baseline();
    // An event begins: `at` is its virtual time (a tick's due time).
    void before_event(Millis at);
    // Throws Fault when any check fails.
    void after_event();
    // The accounting observer (Accounts::set_observer).
    void on_entry(Entry entry, bool after);

    // Figures of the run.
    long stakes() const { return stakes_; }
    long pay_steps() const { return pay_steps_; }
    long transfers() const { return transfers_; }
    std::size_t max_enabled_timers() const { return max_enabled_; }

  private:
    Money read() const;
    void fail(const std::string& check, const std::string& detail);
    void check_entry(Entry entry);
    void check_balance(Entry entry);
    void check_money();
    void check_transfer();
    void check_reels();
    void check_pictures();
    void check_timers();
    void check_options();
    void check_trail();

    struct MoneyValue {
        std::string name;
        const float* value;
        bool ledger;
    };

    Machine& m_;
    const Limits limits_;
    std::vector<MoneyValue> money_values_;
    Fault pending_;  // the first fault seen inside a handler, raised after the event
    Money ledger_{}; // the money as the accounting events left it
    Money before_{}; // the money just before the accounting event in progress
    float money_in_ = 0, money_out_ = 0;
    bool statistics_reset_ = false; // during this event
    bool play_open_ = false;        // a stake whose play is not counted yet
    Millis event_at_ = 0;
    std::array<bool, 4> reel_restored_{};
    std::size_t timer_count_ = 0;
    std::vector<Board*> boards_;
    std::map<const Board*, std::uint64_t> checked_revision_;

    // The transfer in progress: its steps and what they moved, in pence.
    bool transferring_ = false;
    int transfer_steps_ = 0;
    long transfer_bank_pence_ = 0, transfer_credit_pence_ = 0;

    // The number trail: the timers that move its lamps or its sign, and since when the lamp
    // run has been running (never while it is not).
    std::vector<TimerId> trail_movers_;
    Millis run_since_ = never;

    long stakes_ = 0, pay_steps_ = 0, transfers_ = 0;
    std::size_t max_enabled_ = 0;
};

} // namespace lodestone::soak
