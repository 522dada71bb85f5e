#include "mainboard/play_cycle.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/money.hpp"
#include "machine/accounts.hpp"
#include "machine/cash.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/attract.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/reels.hpp"
#include "mainboard/strip.hpp"
#include "trail/feature_start.hpp"
#include "trail/nudges.hpp"
#include "trail/number_runner.hpp"
#include "trail/number_trail.hpp"
#include "trail/repeat_chance.hpp"

namespace lodestone {
namespace {

// The win table: three of a symbol, best first.
struct LineWin {
    const char* symbol;
    float amount;
};
const std::array<LineWin, 7> win_table{{
    {"bell", 15.0f},
    {"rseven", 12.0f},
    {"bseven", 8.0f},
    {"bar", 5.0f},
    {"melon", 3.0f},
    {"cherry", 2.0f},
    {"pound", 1.0f},
}};
// Any mix of red and blue sevens that is not three of one colour.
constexpr float mixed_sevens = 1.60f;

bool is_seven(const std::string& s) {
    return s == "rseven" || s == "bseven";
}

// The main board's timers that run between plays. While any other one runs, a spin, the
// paying of a win, the fanfare, a game or an offer is under way and a start press would
// take a stake in the middle of it.
// clang-format off
const std::array<const char*, 10> between_play_timers{{
    "banktocredits", // a transfer
    "butflash",      // the button flasher
    "dontholdany",   // the DONT HOLD ANY text: start takes the offer up
    "letemspin",     // the LET 'EM SPIN text: start takes the offer up
    "ilikeit",       // the I LIKE IT text, running on after the free spin it announced
    "startattract",  // the wait before attract mode
    "scrolltimer",   // attract mode's scrolling text
    "flashtimer",    // attract mode's logo flash
    "attracthold",   // attract mode's lamp chase
    "trail_flash",   // the held trail's flash: start stops it
}};
// The main board's games that a start press must never break into: it would stake a play
// over the game's win. The feature board's closing may leave start enabled as it hands one
// of them back; a press then does nothing.
const std::array<const char*, 20> start_held_timers{{
    "feature_start",      // the fanfare
    "rollem",             // roll 'em
    "start_reelskill",    // the wait before the reel skill
    "reelskill",          // reel 1 spinning
    "reelskill2",         // reel 3 stepping
    "reelskill3",         // reel 2 stepping to the match
    "start_repeatchance", // the REPEAT CHANCE flash
    "yes_no",             // the YES/NO flash
    "start_luckysevens",  // the feature spins' waits
    "start_winstreak",
    "start_pickawin",     // (also Pick a Win's wait for a press between spins)
    "start_winspins",
    "spinreel1",          // a feature spin's stages
    "spinreel2",
    "spinreel3",
    "trailskill",         // TRAIL SKILL's running lamp
    "selector",           // SELECTOR's draws
    "trailclimb",         // TRAIL CLIMBER's blinking lamps
    "trailstopper",       // STOPPER's jumping lamp
    "numberrun",          // NUMBER RUNNER's steps
}};
// clang-format on

} // namespace

float line_win(const char* a, const char* b, const char* c) {
    const std::string x = a, y = b, z = c;
    if (x == y && y == z) {
        for (const LineWin& row : win_table)
            if (x == row.symbol) return row.amount;
        return 0;
    }
    if (is_seven(x) && is_seven(y) && is_seven(z)) return mixed_sevens;
    return 0;
}

PlayCycle::PlayCycle(Machine& m) : m_(m) {
    // Found once: a misspelt timer name stops the machine at start-up.
    for (const char* name : between_play_timers)
        between_play_.push_back(m.main.timer(name));
    for (const char* name : start_held_timers)
        start_held_.push_back(m.main.timer(name));
    m_.loop.set_handler(m_.main.banktocredits, [this] { banktocredits_tick(); });
    m_.loop.set_handler(m_.main.wintobank, [this] { wintobank_tick(); });
    m_.loop.set_handler(m_.main.start_spin_in, [this] { start_spin_in_tick(); });
}

bool PlayCycle::end_held_games() {
    bool ended = false;
    for (const TimerId t : start_held_) {
        ended = ended || m_.loop.running(t);
        m_.loop.stop(t);
    }
    return ended;
}

void PlayCycle::transfer_press() {
    MainBoard& b = m_.main;
    // The coin slot moves whole 25p coins: a bank below one has nothing to insert (moving
    // a coin the bank does not hold would leave it owing).
    if (m_.state.bank <= cash::play_threshold || m_.state.bank < cash::stake - cash::residue) {
        const float credits = b.v.credits;
        // Below zero credits there is nothing sensible to say, and the machine says nothing.
        if (credits < 0) return;
        m_.ask("Lodestone Fruit Machine",
               credits == 0 ? "You have no credits to insert!  Start a new game!"
                            : "You have no credits to insert!  Continue your game!",
               Icon::exclamation, Buttons::ok);
        return;
    }
    b.transfer.disable();
    b.v.transfercount = 0;
    m_.loop.start(b.banktocredits);
    // The coin is always taken, but start is offered only where a play could start anyway:
    // mid-spin or mid-payment it would stake again and drop the unpaid win. Whatever runs
    // then hands start back when it ends.
    if (between_plays()) b.start.enable();
}

bool PlayCycle::between_plays() const {
    const MainBoard& b = m_.main;
    if (m_.state.counters[0] != 0) return false; // nudges in hand
    // The feature board holds the win while it is open.
    if (const Board* feature = m_.registry.board("feature"); feature && feature->open())
        return false;
    for (const BoardTimer& t : b.surface.timers()) {
        if (!m_.loop.running(t.id)) continue;
        if (std::find(between_play_.begin(), between_play_.end(), t.id) == between_play_.end())
            return false;
    }
    return true;
}

void PlayCycle::banktocredits_tick() {
    MainBoard& b = m_.main;
    const int count = b.v.transfercount;
    if (count >= 1 && count <= 4) {
        // A pound is four coins; a bank that runs out of whole coins on the way keeps the
        // pence it has left.
        if (m_.state.bank >= cash::stake - cash::residue) {
            m_.play_sound("win2bank.wav");
            m_.accounts->transfer_step();
        }
    } else if (count >= 5) {
        m_.loop.stop(b.banktocredits);
        b.v.transfercount = 0;
        b.transfer.enable();
        // A play that ended on its last credit while this coin was still going in left
        // start dark; with the credit now in and nothing else under way, start comes back.
        if (between_plays() && b.v.credits > 0) b.start.enable();
        return;
    }
    b.v.transfercount = count + 1;
}

void PlayCycle::start_press() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    b.start.disable();
    for (TimerId t : start_held_)
        if (m_.loop.running(t)) return;
    b.start.light();
    m_.number_trail->stop_flash(); // the held trail's flash ends with its play
    const int held_count = v.held[1] + v.held[2] + v.held[3];
    if (held_count != 2) v.pairholds = 0;

    if (v.freespin && v.credits > cash::play_threshold) {
        // The free spin: nothing is staked; I LIKE IT plays while the reels wait.
        v.holdsoffered = false;
        m_.holds->take_free_spin();
        v.tickcount = 0;
        m_.loop.start(b.start_spin_in);
        return;
    }
    if (v.credits <= cash::play_threshold) return;

    v.badhold = false;
    v.noholdoffer = false;
    m_.play_sound("start.wav");
    v.freespin = false;
    m_.accounts->take_stake();
    v.staked = true;
    per_play_reset();
    b.cancelbutton.darken();
    for (int r = 1; r <= 3; ++r)
        if (!v.held[r]) b.holdbutton[r]->darken();
    if (!b.trailheld.visible()) m_.number_trail->start_lamps();
    m_.reels->spin();
}

void PlayCycle::per_play_reset() {
    MainBoardVars& v = m_.main.v;
    m_.accounts->reset_win();
    v.trailbusy = false;
    m_.state.current_feature = feature_name::none;
    m_.state.board_mode = board_mode::hilo;
    v.holdsoffered = false;
    m_.state.winstreak_total = 0;
    v.winspinsum = 0; // win spins that a new game broke off start from nothing
    if (!m_.main.trailheld.visible()) m_.number_trail->reset();
    for (int r = 1; r <= 3; ++r)
        if (!v.held[r]) v.trailsteps[r] = 0;
}

void PlayCycle::all_reels_stopped() {
    // With reels held the spin can end before the start-of-play sweep has put every lamp
    // out: it finishes now, before the trail moves on, or it would put out the lamps the
    // run lights and a held trail's own lamp.
    m_.number_trail->finish_sweep();
    if (m_.main.v.respin) {
        // A RESPIN: no stake, but read and counted as a play, and a losing stop moves the
        // trail on from BONUS.
        m_.main.v.respin = false;
        m_.show_money_line();
        evaluate();
        m_.accounts->count_respin();
        if (!is_nothing(m_.state.win_amount))
            end_of_play();
        else
            m_.number_trail->advance();
        return;
    }
    if (!m_.main.v.staked) {
        // A free spin that a bad hold turned into ordinary stops: it is still free, so
        // it is neither counted nor given the end of a paid play.
        free_spin_done();
        return;
    }
    m_.main.v.staked = false;
    m_.show_money_line();
    evaluate();
    m_.accounts->count_paid_play();
    if (!is_nothing(m_.state.win_amount))
        end_of_play();
    else
        m_.number_trail->advance();
}

void PlayCycle::evaluate() {
    const auto& sym = m_.state.reel_symbol;
    const float win = line_win(sym[1].c_str(), sym[2].c_str(), sym[3].c_str());
    if (win != 0) m_.accounts->award(win);
    if (m_.state.win_amount >= cash::feature_win) {
        m_.main.v.pairholds = 0;
        m_.state.board_mode = board_mode::hilo;
        // Start goes at once: a press before the fanfare's first tick would reset the play
        // and drop the win.
        m_.main.start.disable();
        m_.feature_start->start();
    }
}

void PlayCycle::free_spin_done() {
    evaluate();
    if (m_.state.win_amount >= cash::feature_win) return;
    // A free spin whose line did not win (the reels had no pair left to complete) would
    // leave start disabled for good: hand the start button back instead.
    end_free_spin();
}

void PlayCycle::end_free_spin() {
    m_.main.v.freespin = false;
    m_.main.v.noholdoffer = false;
    m_.show_money_line();
    if (m_.main.v.credits > cash::play_threshold) m_.main.start.enable();
}

void PlayCycle::end_of_play() {
    MainBoard& b = m_.main;
    m_.holds->clear();
    // Between the number runner's steps nothing is offered and start stays away: the
    // runner's last step ends the play.
    if (m_.number_runner->running()) return;
    if (b.v.credits > 0) {
        m_.holds->offer();
        m_.nudges->end_of_play_chance();
    }
    // A winning line has started the fanfare: start stays away until the win is paid,
    // which hands it back.
    if (b.v.credits > 0 && m_.state.counters[0] == 0 && !m_.loop.running(b.pseudo_nudges) &&
        !m_.loop.running(b.skill_nudges) && !m_.feature_start->running() && !m_.nudges->in_play()) {
        b.start.enable();
    } else {
        b.start.disable();
        b.start.darken();
    }
    m_.attract->arm_if_no_money();
}

void PlayCycle::offer_start() {
    MainBoard& b = m_.main;
    b.start.enable();
    m_.attract->arm_if_no_money();
}

void PlayCycle::pay_win() {
    m_.loop.start(m_.main.wintobank);
}

void PlayCycle::wintobank_tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    MachineState& s = m_.state;
    m_.led("          " + format_fixed(s.win_amount));
    if (s.win_amount <= cash::win_paid) {
        // The end phase: the money line blinks four times and start comes back.
        const int t = v.winendstep;
        if (t == 0) {
            m_.play_sound("win.wav");
        } else if (t == 1 || t == 3 || t == 5 || t == 7) {
            m_.led("");
        } else if (t == 2 || t == 4 || t == 6 || t == 8) {
            m_.show_money_line();
        } else if (t == 9) {
            v.winstep = 1;
            v.winendstep = 0;
            m_.loop.stop(b.wintobank);
            m_.show_money_line();
            if (v.credits > cash::play_threshold) b.start.enable();
            m_.repeat_chance->offer();
            return;
        }
        if (t <= 9) v.winendstep = t + 1;
        return;
    }
    // The counting phase: nine ticks of announcement, then 20p a tick.
    const int k = v.winstep;
    if (k == 1) {
        s.last_win = s.win_amount;
        m_.play_sound("win.wav");
    } else if (k == 3 || k == 5 || k == 7 || k == 9) {
        m_.led("");
    } else if (k == 10) {
        m_.play_sound("win2bank.wav");
        m_.accounts->pay_step();
    }
    if (v.winstep < 10) v.winstep = k + 1;
    m_.accounts->recompute_payout_guarded();
}

void PlayCycle::start_spin_in_tick() {
    MainBoardVars& v = m_.main.v;
    if (v.tickcount < 3) {
        ++v.tickcount;
        return;
    }
    v.tickcount = 1;
    m_.loop.stop(m_.main.start_spin_in);
    if (!v.freespin) {
        // Cancel (or a bad hold) during the I LIKE IT wait gave the free spin up: nothing
        // spins and nothing is counted.
        end_free_spin();
        return;
    }
    choose_free_spin_reels();
}

void PlayCycle::choose_free_spin_reels() {
    MainBoardVars& v = m_.main.v;
    auto& sym = m_.state.reel_symbol;
    const auto match = [&](int a, int c) { return same_kind(sym[a], sym[c]); };
    if (v.noholdoffer) {
        // DONT HOLD ANY: all three reels spin and stop forced on their targets.
        v.held = {};
        if (match(2, 3))
            sym[1] = sym[2];
        else if (match(1, 3))
            sym[2] = sym[1];
        else if (match(1, 2))
            sym[3] = sym[1];
        m_.reels->spin_one(1);
        return;
    }
    // LET 'EM SPIN: only the one free reel spins, onto the held pair's symbol.
    if (!v.held[1] && match(2, 3)) {
        sym[1] = sym[2];
        m_.reels->spin_one(1);
    } else if (!v.held[2] && match(1, 3)) {
        sym[2] = sym[1];
        m_.reels->spin_one(2);
    } else if (!v.held[3] && match(1, 2)) {
        sym[3] = sym[1];
        m_.reels->spin_one(3);
    } else {
        free_spin_done(); // no free reel completes a pair: nothing to spin
    }
}

} // namespace lodestone
