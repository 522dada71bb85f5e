/*
 * Holds a running machine to a set of named invariants during a soak. The constructor collects
 * pointers to every float that the main board and the machine-wide state tag as money. The
 * accounting observer on_entry compares snapshots of those values around each accounting event,
 * checking both the event's own effect and the total the player holds. Faults met inside a handler
 * are parked by fail and raised by after_event, which then runs the state checks in a fixed order,
 * each throwing on its first break. Calls are expected in this order: baseline once, then for each
 * event before_event, any on_entry pairs and after_event.
 */
#include "checks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "image_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/strip.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone::soak {
namespace {

// Positions in a Money snapshot: the money values in the order the main board and then the
// machine-wide state list them (checked when the checks are made).
enum : std::size_t {
    // Indices into a Money snapshot. The constructor throws logic_error unless the first
    // named_positions collected fields carry these names in this order, so a reordered or renamed
    // field stops the soak at construction instead of checking the wrong value.
    credits,
    bank,
    win_amount,
    money_in,
    money_out,
    last_win,
    hopper,
    cashbox,
    drift,
    streak,
    pot_c,
    saved_value9,
    payout_percent,
    final_score,
    named_positions
};
constexpr const char* position_names[named_positions] = {
    "credits", "bank",  "win_amount", "money_in", "money_out",    "last_win",       "hopper",
    "cashbox", "drift", "streak",     "pot_c",    "saved_value9", "payout_percent", "final_score"};

// Nine significant digits tell any two floats apart, so a "from" and "to" in a report that print
// alike are the same value.
std::string number(float f) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
    return text;
}

// Rounds to the nearest penny, halves away from zero, so float noise vanishes: 4.7499998f gives
// 475.
long pence(float f) {
    return std::lround(static_cast<double>(f) * 100.0);
}

// The tags among a field's trailing arguments (a flag's words are not tags).
constexpr FieldTags tag_of(FieldTags tags) {
    return tags;
}
// Flag words carry no tags, so in the constructor's fold they add nothing and can follow a field
// alongside its tags.
constexpr FieldTags tag_of(FlagWords) {
    return untagged;
}

// The money the player has in the machine: credits, bank and the win not yet paid.
long held(const Money& m) {
    // Each value is rounded before summing, so three float errors cannot add up to a stray penny:
    // credits 4.75, bank 1.20 and win 0.40 give 635.
    return pence(m[credits]) + pence(m[bank]) + pence(m[win_amount]);
}

// A win above this is still being paid: what is left below a 20p step stays unpaid until
// the next play's reset.
constexpr long unpaid_remainder_pence = 15;

// The sign is written on its own and the magnitude split with labs, so -105 prints as -1.05 and -5
// as -0.05 rather than with a negative pence part.
std::string pounds(long p) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", p < 0 ? "-" : "", std::labs(p) / 100,
                  std::labs(p) % 100);
    return text;
}

const char* entry_name(Entry e) {
    switch (e) {
    case Entry::stake:
        return "the stake of a paid play";
    case Entry::count_play:
        return "the count of a paid play";
    case Entry::pay_step:
        return "a 20p step of paying a win";
    case Entry::transfer_step:
        return "a 25p step of a transfer";
    case Entry::new_game:
        return "a new game";
    case Entry::reset_statistics:
        return "the statistics reset";
    case Entry::exit_high_score:
        return "the exit with a high score";
    case Entry::repeat_stake:
        return "the stake of a repeat chance";
    case Entry::award:
        return "the award of a win";
    case Entry::play_reset:
        return "the reset of a paid play";
    case Entry::gamble_lost:
        return "a lost gamble";
    case Entry::count_respin:
        return "the count of a RESPIN";
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    return "an accounting event";
}

// Built once on first use from image_names and shared by every later call; lookups match exact
// names.
const std::unordered_set<std::string_view>& image_library() {
    static const std::unordered_set<std::string_view> names(image_names.begin(), image_names.end());
    return names;
}

} // namespace

Checks::Checks(Machine& m, const Limits& limits) : m_(m), limits_(limits) {
    // Every value the machine tags as money: `ledger` ones change only through the
    // accounting events; the others are also set by the rules that award and pay
    // (win_amount, last_win) or recomputed from the totals (payout_percent).
    const auto take = [&](const std::string& name, auto& value, auto... rest) {
        // ORs the tags of every trailing argument onto untagged; a field with no trailing
        // arguments yields untagged.
        const FieldTags tags = (untagged | ... | tag_of(rest));
        // Only float fields are collected, since read dereferences float pointers; the stored
        // pointer refers into the machine's own field, so read sees live values and the machine
        // must outlive these checks.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, float>)
            if (tags & field::money)
                money_values_.push_back({name, &value, (tags & field::ledger) != 0});
    };
    // Main board fields come first, then machine-wide state, which fixes the index order the
    // position check below relies on.
    m.main.v.for_each(take);
    m.state.for_each(take);
    // The size test catches the case where fewer fields were tagged than there are named
    // positions.
    for (std::size_t i = 0; i < named_positions; ++i)
        if (i >= money_values_.size() || money_values_[i].name != position_names[i])
            throw std::logic_error(std::string("soak checks: money value ") + position_names[i] +
                                   " is not where the checks expect it");
    // Both snapshots get one slot per collected field, so element-wise comparisons line up with
    // money_values_.
    ledger_.assign(money_values_.size(), 0);
    before_.assign(money_values_.size(), 0);
    // check_trail treats the first of these, numbers2, as the lamp run, so it must stay first.
    for (const char* name :
         {"numbers2", "trail_flash", "init_trail_timer", "start_bonus", "bonus_timer",
          "bonusnumbers", "trailskill", "selector", "trailclimb", "trailstopper", "numberrun",
          "feature_start", "attracthold", "flashtimer", "scrolltimer", "addnudges", "nudgetimer"})
        trail_movers_.push_back(m.main.timer(name));
    // A running timer with nothing to run ticks for ever and does nothing.
    m_.loop.set_unhandled_tick_observer([this](TimerId t) {
        // This fires inside the event loop, so it parks the fault with fail rather than throwing
        // through the loop; after_event raises it.
        fail("timer-handlers",
             m_.loop.board(t) + "." + m_.loop.name(t) + " ticked with no handler");
    });
}

// Copies the live values in collection order, so index i of any snapshot belongs to
// money_values_[i].
Money Checks::read() const {
    Money money(money_values_.size());
    for (std::size_t i = 0; i < money_values_.size(); ++i)
        money[i] = *money_values_[i].value;
    return money;
}

void Checks::fail(const std::string& check, const std::string& detail) {
    // Only the first fault of an event is kept; later ones are dropped until after_event clears
    // pending_.
    if (pending_.check.empty()) pending_ = {check, detail};
}

void Checks::baseline() {
    // The current money becomes the ledger, so values set while the machine started are not
    // counted as moving outside the accounts.
    ledger_ = read();
    money_in_ = m_.state.money_in;
    money_out_ = m_.state.money_out;
    timer_count_ = m_.loop.timer_count();
    // A reel whose stop is invalid now is not faulted until it has once held a valid stop.
    for (int r = 1; r <= 3; ++r)
        reel_restored_[r] = valid_stop(m_.state.reel_position[r]);
    // Boards are listed once here; check_pictures looks only at this list.
    boards_ = m_.registry.boards();
    // Emptying the revision cache makes every open board be checked again at the next event.
    checked_revision_.clear();
    transferring_ = false;
    play_open_ = false;
}

void Checks::before_event(Millis at) {
    // after_event measures the handler's virtual time from here.
    event_at_ = at;
    statistics_reset_ = false;
    // The ledger is reread at each event start, so the outside-accounts checks cover only changes
    // made during this event.
    ledger_ = read();
}

void Checks::on_entry(Entry entry, bool after) {
    const Money now = read();
    // The first call of an accounting event, made before it changes anything.
    if (!after) {
        // Money that moved since the last accounting event moved outside them.
        for (std::size_t i = 0; i < money_values_.size(); ++i)
            if (money_values_[i].ledger && now[i] != ledger_[i])
                fail("money-outside-accounts", money_values_[i].name + " went from " +
                                                   number(ledger_[i]) + " to " + number(now[i]) +
                                                   " before " + entry_name(entry) +
                                                   ", outside any accounting event");
        // Kept for check_entry and check_balance, which judge the after-state against it.
        before_ = now;
        return;
    }
    // The after-state is checked against before_ and then becomes the ledger, so only later
    // changes can count as outside the accounts.
    check_entry(entry);
    ledger_ = now;
}

void Checks::check_entry(Entry entry) {
    const Money& b = before_;
    const Money a = read();
    // Compares exactly, so the machine's float arithmetic must give the very float the expectation
    // computes, such as b[credits] - 0.25f.
    const auto expect = [&](const char* check, std::size_t i, float want) {
        if (a[i] != want)
            fail(check, std::string(entry_name(entry)) + " left " + money_values_[i].name + " at " +
                            number(a[i]) + " (from " + number(b[i]) + "), not " + number(want));
    };
    // The value must be unchanged by the event.
    const auto kept = [&](const char* check, std::size_t i) { expect(check, i, b[i]); };
    check_balance(entry);
    switch (entry) {
    case Entry::stake:
        ++stakes_;
        expect("stake", credits, b[credits] - 0.25f);
        kept("stake", bank);
        kept("stake", money_in);
        kept("stake", money_out);
        // The stake may split between hopper and cashbox in any way; only their sum in pence must
        // be 25.
        if (pence(a[hopper] - b[hopper] + a[cashbox] - b[cashbox]) != 25)
            fail("stake", "the stake put " + number(a[hopper] - b[hopper]) +
                              " into the hopper and " + number(a[cashbox] - b[cashbox]) +
                              " into the cashbox, not 0.25 between them");
        break;
    case Entry::count_play:
        expect("count-play", money_in, b[money_in] + 0.25f);
        kept("count-play", money_out);
        kept("count-play", credits);
        kept("count-play", bank);
        break;
    case Entry::pay_step:
        ++pay_steps_;
        // A win of 0.2000001 before the step is treated as fully paid, so win_amount must end at
        // exactly 0 rather than about 1e-7.
        expect("pay-step", bank, b[bank] + 0.20f);
        expect("pay-step", money_out, b[money_out] + 0.20f);
        // A step that leaves less than a penny leaves exactly nothing.
        expect("pay-step", win_amount,
               std::fabs(b[win_amount] - 0.20f) < 0.005f ? 0.0f : b[win_amount] - 0.20f);
        kept("pay-step", credits);
        kept("pay-step", money_in);
        break;
    case Entry::transfer_step:
        expect("transfer-step", bank, b[bank] - 0.25f);
        expect("transfer-step", credits, b[credits] + 0.25f);
        kept("transfer-step", money_in);
        kept("transfer-step", money_out);
        // transferring_ is set only by check_transfer at the end of an event in which the
        // bank-to-credits timer was running, so a step before any such event faults.
        if (transferring_) {
            ++transfer_steps_;
            // The pence moved add up over the whole transfer; check_transfer compares them with
            // the step count when it ends.
            transfer_bank_pence_ += pence(a[bank]) - pence(b[bank]);
            transfer_credit_pence_ += pence(a[credits]) - pence(b[credits]);
        } else {
            fail("transfer-whole", "a transfer step came with no transfer running");
        }
        break;
    case Entry::new_game:
        expect("new-game", bank, 0.0f);
        expect("new-game", credits, 5.0f);
        expect("new-game", win_amount, 0.0f);
        kept("new-game", money_in);
        kept("new-game", money_out);
        break;
    case Entry::reset_statistics:
        // Lets check_money skip totals-never-fall for this event, since the reset sets money_in to
        // 100 and money_out to 80.
        statistics_reset_ = true;
        expect("statistics-reset", money_in, 100.0f);
        expect("statistics-reset", money_out, 80.0f);
        break;
    case Entry::exit_high_score:
        // The final score takes the bank as it was before the exit.
        expect("exit-high-score", final_score, b[bank]);
        expect("exit-high-score", credits, 0.0f);
        expect("exit-high-score", bank, 0.0f);
        break;
    case Entry::repeat_stake:
        expect("repeat-stake", credits, b[credits] - 0.25f);
        kept("repeat-stake", bank);
        expect("repeat-stake", money_in, b[money_in] + 0.25f);
        kept("repeat-stake", money_out);
        break;
    case Entry::award:
        kept("award", credits);
        kept("award", bank);
        kept("award", money_out);
        break;
    case Entry::play_reset:
        expect("play-reset", win_amount, 0.0f);
        break;
    case Entry::gamble_lost:
        expect("gamble-lost", win_amount, 0.0f);
        kept("gamble-lost", credits);
        kept("gamble-lost", bank);
        kept("gamble-lost", money_out);
        break;
    case Entry::count_respin:
        expect("count-respin", money_in, b[money_in] + 0.25f);
        kept("count-respin", money_out);
        kept("count-respin", credits);
        kept("count-respin", bank);
        break;
    }
}

void Checks::check_balance(Entry entry) {
    const Money& b = before_;
    const Money a = read();
    // What the event says it does to the money in the player's hands, in pence.
    long declared = 0;
    switch (entry) {
    case Entry::stake:
    case Entry::repeat_stake:
        declared = -25;
        break;
    case Entry::count_play:
    case Entry::count_respin:
    case Entry::pay_step:
    case Entry::transfer_step:
    case Entry::reset_statistics:
        declared = 0;
        break;
    case Entry::new_game:
        // The new total must come to exactly 500p: a total of 635 before declares -135.
        declared = 500 - held(b); // fresh credit, nothing else
        break;
    case Entry::exit_high_score:
        // Credits and bank both leave the player's hands while the win stays: credits 1.50 and
        // bank 3.00 declare -450.
        declared = -pence(b[credits]) - pence(b[bank]); // the bank goes to the table
        break;
    case Entry::award:
        // Declared as the win's own change, so credits and bank together must not move.
        declared = pence(a[win_amount]) - pence(b[win_amount]); // the win, and nothing else
        break;
    case Entry::play_reset:
        declared = -pence(b[win_amount]); // a remainder below a 20p step
        break;
    case Entry::gamble_lost:
        declared = -pence(b[win_amount]); // the win the gamble stood on
        break;
    }
    // held rounds each value, so the comparison is made in whole pence.
    const long observed = held(a) - held(b);
    if (observed != declared)
        fail("balance", std::string(entry_name(entry)) + " changed credits + bank + win by " +
                            pounds(observed) + ", not " + pounds(declared) + " (credits " +
                            number(b[credits]) + " -> " + number(a[credits]) + ", bank " +
                            number(b[bank]) + " -> " + number(a[bank]) + ", win " +
                            number(b[win_amount]) + " -> " + number(a[win_amount]) + ")");
    // One stake, one play: a stake is counted when the reels stop, before the next stake.
    if (entry == Entry::stake) {
        // Only stake and count_play move play_open_; a repeat stake or a RESPIN count leaves it as
        // it is.
        if (play_open_)
            fail("stake-count", "a second stake before the play of the last one was counted");
        play_open_ = true;
    } else if (entry == Entry::count_play) {
        if (!play_open_) fail("stake-count", "a play was counted with no stake taken for it");
        play_open_ = false;
    }
    // No event drops a win that is still being paid.
    if ((entry == Entry::stake || entry == Entry::play_reset) &&
        pence(b[win_amount]) > unpaid_remainder_pence)
        fail("unpaid-win", std::string(entry_name(entry)) + " came with " + number(b[win_amount]) +
                               " of a win not yet paid into the bank");
}

void Checks::after_event() {
    // A fault parked during the event takes precedence over all later checks and is cleared before
    // it is thrown, so the next event starts clean.
    if (!pending_.check.empty()) {
        Fault f = pending_;
        pending_ = {};
        throw f;
    }
    // Each check throws on its first break, so the checks after it do not run for this event.
    check_money();
    check_transfer();
    check_reels();
    check_pictures();
    check_timers();
    check_options();
    check_trail();
    // An event due at 5000 ms whose handlers leave the clock at 16000 ms held the machine 11000
    // ms, over the default limit of 10000.
    if (m_.loop.now() - event_at_ > limits_.handler_virtual_ms)
        throw Fault{"handler-virtual-time", "one event held the machine for " +
                                                std::to_string(m_.loop.now() - event_at_) +
                                                " ms of virtual time"};
}

void Checks::check_money() {
    const Money now = read();
    // Finiteness is checked first, since a NaN differs from every ledger value and would otherwise
    // be reported as money that moved.
    for (std::size_t i = 0; i < money_values_.size(); ++i)
        if (!std::isfinite(now[i]))
            throw Fault{"money-finite", money_values_[i].name + " is " + number(now[i])};
    // Ledger fields must still match what before_event or the last accounting event left, so a
    // change between accounting events within this event faults.
    for (std::size_t i = 0; i < money_values_.size(); ++i)
        if (money_values_[i].ledger && now[i] != ledger_[i])
            throw Fault{"money-outside-accounts", money_values_[i].name + " went from " +
                                                      number(ledger_[i]) + " to " + number(now[i]) +
                                                      " outside any accounting event"};
    // money_in_ and money_out_ still hold the previous event's totals; a statistics reset in this
    // event may lower them.
    if (!statistics_reset_) {
        if (now[money_in] < money_in_)
            throw Fault{"totals-never-fall",
                        "money_in fell from " + number(money_in_) + " to " + number(now[money_in])};
        if (now[money_out] < money_out_)
            throw Fault{"totals-never-fall", "money_out fell from " + number(money_out_) + " to " +
                                                 number(now[money_out])};
    }
    // Updated even on a reset, so the lowered totals become the floor from the next event on.
    money_in_ = now[money_in];
    money_out_ = now[money_out];
}

void Checks::check_transfer() {
    // Transfers are seen only by polling the timer at event ends: a start when it is first seen
    // running, an end when it is seen stopped.
    const bool running = m_.loop.running(m_.main.banktocredits);
    if (running && !transferring_) {
        transferring_ = true;
        transfer_steps_ = 0;
        transfer_bank_pence_ = transfer_credit_pence_ = 0;
    } else if (!running && transferring_) {
        transferring_ = false;
        if (m_.ended()) return; // the program ended mid-transfer: nothing more moves
        // Each step must move exactly 25p from bank to credits: three steps need -75 and +75, and
        // five steps fault whatever they moved.
        ++transfers_;
        // At most four 25p steps (fewer when the bank ran short of whole coins on the way; a
        // win paid in meanwhile may have topped it up again), and never a bank below 0.
        if (transfer_steps_ > 4 || transfer_bank_pence_ != -25 * transfer_steps_ ||
            transfer_credit_pence_ != 25 * transfer_steps_ || pence(m_.state.bank) < 0)
            throw Fault{"transfer-whole",
                        "a transfer made " + std::to_string(transfer_steps_) + " steps and moved " +
                            std::to_string(-transfer_bank_pence_) + "p from the bank and " +
                            std::to_string(transfer_credit_pence_) +
                            "p to the credits, not 100p in four steps (or all the bank's coins)"};
    }
}

void Checks::check_reels() {
    for (int r = 1; r <= 3; ++r) {
        const std::string& picture = m_.main.reel[r]->picture();
        if (!is_reel_picture(picture))
            throw Fault{"reel-pictures", "reel" + std::to_string(r) + " shows \"" + picture + "\""};
        const int p = m_.state.reel_position[r];
        // Once a reel has shown a valid stop it must keep one; before that, an invalid position
        // passes.
        if (valid_stop(p))
            reel_restored_[r] = true;
        else if (reel_restored_[r])
            throw Fault{"reel-position",
                        "reel_position(" + std::to_string(r) + ") is " + std::to_string(p)};
    }
}

void Checks::check_pictures() {
    const auto& library = image_library();
    // Only boards listed at baseline are checked.
    for (Board* board : boards_) {
        if (!board->open()) continue;
        // operator[] adds a board at revision 0 the first time it is met; after that a board is
        // rechecked only when its revision has changed.
        std::uint64_t& seen = checked_revision_[board];
        if (seen == board->revision()) continue;
        seen = board->revision();
        // An empty background or picture is allowed.
        if (!board->background().empty() && !library.count(board->background()))
            throw Fault{"known-pictures", board->name() + " has the background \"" +
                                              board->background() +
                                              "\", which the image library does not hold"};
        for (const auto& e : board->elements())
            if (!e->picture().empty() && !library.count(e->picture()))
                throw Fault{"known-pictures", board->name() + "." + e->name() + " shows \"" +
                                                  e->picture() +
                                                  "\", which the image library does not hold"};
    }
}

void Checks::check_timers() {
    // The number of timers is fixed at baseline, so any timer created or removed since then
    // faults.
    if (m_.loop.timer_count() != timer_count_)
        throw Fault{"timer-count", "the machine has " + std::to_string(m_.loop.timer_count()) +
                                       " timers, not the " + std::to_string(timer_count_) +
                                       " it started with"};
    const std::size_t enabled = m_.loop.enabled_count();
    // The peak is recorded before the limit test, so max_enabled_timers includes the count that
    // faulted.
    if (enabled > max_enabled_) max_enabled_ = enabled;
    if (enabled > limits_.enabled_timers) {
        std::string names;
        // Names every running timer by board and name for the report.
        for (std::size_t i = 0; i < m_.loop.timer_count(); ++i) {
            const TimerId t = m_.loop.timer_at(i);
            if (m_.loop.running(t)) names += " " + m_.loop.board(t) + "." + m_.loop.name(t);
        }
        throw Fault{"enabled-timers", std::to_string(enabled) + " timers run at once:" + names};
    }
    // Once the program has ended, no timer may still be due.
    if (m_.ended() && m_.loop.next_due() != never)
        throw Fault{"quiet-after-end", "the program has ended but " +
                                           m_.loop.name(m_.loop.next_timer()) + " still ticks"};
}

void Checks::check_options() {
    const MachineState& s = m_.state;
    // Compared exactly, so any other spelling, such as "On", faults.
    if (s.sound != "on" && s.sound != "off")
        throw Fault{"option-texts", "sound is \"" + s.sound + "\""};
    if (s.flashing_logo != "yes" && s.flashing_logo != "no")
        throw Fault{"option-texts", "flashing_logo is \"" + s.flashing_logo + "\""};
}

void Checks::check_trail() {
    const MainBoard& b = m_.main;
    // A lamp run climbs one lamp per 80 ms to a target that no sum takes near 100 steps.
    constexpr Millis longest_run = 10'000;
    // run_since_ is the virtual time of the first event end at which the lamp run was seen
    // running; it returns to never whenever the run is seen stopped.
    if (!m_.loop.running(trail_movers_[0])) {
        run_since_ = never;
    } else if (run_since_ == never) {
        run_since_ = m_.loop.now();
    } else if (m_.loop.now() - run_since_ > longest_run) {
        throw Fault{"lamp-run-ends", "the lamp run has been running for " +
                                         std::to_string(m_.loop.now() - run_since_) +
                                         " ms (traillit " + std::to_string(b.v.traillit) +
                                         ", trailtarget " + std::to_string(b.v.trailtarget) + ")"};
    }
    // A held trail at rest shows its lamps 1..trailpos lit (lamps above may be lit too).
    if (m_.ended() || !b.surface.open() || !b.trailheld.visible()) return;
    // As with the return above, this keeps the lamp check to a trail at rest: an open feature
    // board or any running trail timer skips it.
    if (const Board* feature = m_.registry.board("feature"); feature && feature->open()) return;
    for (const TimerId t : trail_movers_)
        if (m_.loop.running(t)) return;
    // Lamps 1 to trailpos, capped at feature_step, must be lit; a trailpos of 0 or below checks
    // nothing.
    for (int step = 1; step <= std::min(b.v.trailpos, feature_step); ++step)
        if (!m_.number_trail->is_lit(step))
            throw Fault{"held-trail-lamps", "the trail is held at " + std::to_string(b.v.trailpos) +
                                                " but lamp " + std::to_string(step) +
                                                " is not lit"};
}

} // namespace lodestone::soak
