#include "mainboard/holds.hpp"

#include "core/money.hpp"
#include "machine/accounts.hpp"
#include "machine/cash.hpp"
#include "machine/machine.hpp"
#include "machine/startup.hpp"
#include "mainboard/led_animations.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/strip.hpp"
#include "trail/nudges.hpp"
#include "trail/reel_skill.hpp"
#include "trail/trail_skill.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

// Above this payout percentage holds come one play in six, at or below it one in two.
constexpr float generous_payout = 90.0f;
// A player with a single play left is never offered holds.
constexpr float last_play = cash::stake;

const char* const bad_hold_text = "     *** BAD HOLD ***";

} // namespace

Holds::Holds(Machine& m)
    : m_(m), dontholdany_(m.main.timer("dontholdany")), letemspin_(m.main.timer("letemspin")),
      ilikeit_(m.main.timer("ilikeit")) {
    m_.loop.set_handler(
        dontholdany_, [this] { led_animation_tick(m_, dontholdany_, dont_hold_any_animation()); });
    m_.loop.set_handler(letemspin_,
                        [this] { led_animation_tick(m_, letemspin_, letemspin_animation()); });
    m_.loop.set_handler(ilikeit_,
                        [this] { led_animation_tick(m_, ilikeit_, ilikeit_animation()); });
}

void Holds::take_free_spin() {
    // The offer's text stops where it is, ready to start from its beginning next time.
    m_.loop.stop(letemspin_);
    m_.loop.stop(dontholdany_);
    m_.loop.set_interval(letemspin_, letemspin_animation().start_interval_ms);
    m_.loop.set_interval(dontholdany_, dont_hold_any_animation().start_interval_ms);
    m_.main.v.ledstep = 0;
    m_.play_sound("like-it.wav");
    m_.loop.start(ilikeit_);
}

void Holds::clear() {
    MainBoard& b = m_.main;
    b.v.holdsoffered = false;
    for (int r = 1; r <= 3; ++r) {
        b.v.held[r] = false;
        b.holdbutton[r]->darken();
    }
}

int Holds::showing(const char* symbol) const {
    int count = 0;
    for (int r = 1; r <= 3; ++r)
        if (m_.state.reel_symbol[r] == symbol) ++count;
    return count;
}

void Holds::offer() {
    MainBoardVars& v = m_.main.v;
    const MachineState& s = m_.state;
    if (!is_nothing(s.win_amount) || v.trailpos == bonus_step || v.credits <= last_play) return;
    const int d = m_.draw(6);
    bool offered = s.payout_percent > generous_payout ? d == 1 : d <= 3;
    // Whatever the draw: two pounds during a pair streak, two cherries after the first pair
    // of a streak, and two melons at any time.
    if ((v.pairholds == 1 || v.pairholds == 2) && showing("pound") >= 2) offered = true;
    if ((v.pairholds == 1 && showing("cherry") >= 2) || showing("melon") >= 2) offered = true;
    if (offered) v.holdsoffered = true;
}

void Holds::bad_hold() {
    m_.led(bad_hold_text);
    m_.play_sound("badhold.wav");
}

void Holds::hold_press(int reel) {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    if (v.noholdoffer || v.badhold) {
        // Holding against DONT HOLD ANY forfeits the free spin; cancel gives it back.
        v.held[reel] = true;
        b.holdbutton[reel]->light();
        v.noholdoffer = false;
        v.badhold = true;
        v.freespin = false;
        bad_hold();
        return;
    }
    if (m_.state.counters[0] >= 1) {
        m_.nudges->nudge_step(reel);
        return;
    }
    if (m_.reel_skill->takes_press(reel)) {
        m_.reel_skill->press(reel);
    } else if (v.holdsoffered && !v.held[reel]) {
        m_.play_sound("hold.wav");
        v.held[reel] = true;
        b.holdbutton[reel]->light();
        pair_check();
    }
    hidden_sequence(reel);
}

void Holds::pair_check() {
    MainBoardVars& v = m_.main.v;
    if (v.noholdoffer || v.pairholds == 3) {
        // The streak is complete: another hold forfeits the pending free spin.
        bad_hold();
        v.freespin = false;
        return;
    }
    const auto& held = v.held;
    const auto& sym = m_.state.reel_symbol;
    const auto pair_held = [&](int a, int c, int other) {
        return held[a] && held[c] && !held[other] && same_kind(sym[a], sym[c]);
    };
    if (pair_held(1, 2, 3)) ++v.pairholds;
    if (pair_held(1, 3, 2)) ++v.pairholds;
    if (pair_held(2, 3, 1)) ++v.pairholds;
    if (v.pairholds == 3) {
        // The third matching pair in a row: the next start spins the free reel onto the pair.
        v.freespin = true;
        m_.loop.start(letemspin_);
        v.holdsoffered = true;
        m_.play_sound("okeydoke.wav");
        v.noholdoffer = false;
    }
}

void Holds::cancel_press() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    if (m_.trail_skill->running()) {
        // During the trail skill, cancel slows the running lamp down.
        m_.trail_skill->cancel_press();
        return;
    }
    if (!v.held[1] && !v.held[2] && !v.held[3]) return;
    b.cancelbutton.darken();
    m_.play_sound("cancel.wav");
    if (v.pairholds > 0) {
        --v.pairholds;
        v.freespin = false; // a pending LET 'EM SPIN is lost
    }
    if (v.badhold) {
        // DONT HOLD ANY is given back.
        v.noholdoffer = true;
        v.freespin = true;
        v.badhold = false;
        m_.loop.start(dontholdany_);
        m_.play_sound("okeydoke.wav");
    }
    // The hold buttons keep their pictures: the flasher or the next play redraws them.
    v.held = {};
}

void Holds::hidden_sequence(int reel) {
    // Hold 3, 2, 1, 2, 3, 1 with no credit left starts a new game; the presses on hold 1
    // count only while the credits stand at exactly 0 and no win is still being paid (the
    // new game would drop it unasked).
    int& code = m_.main.v.holdcode;
    if (reel == 3) {
        code = code == 4 ? 5 : 1;
    } else if (reel == 2) {
        code = code == 1 ? 2 : code == 3 ? 4 : 0;
    } else if (m_.main.v.credits == 0 && !m_.accounts->win_unpaid()) {
        if (code == 2) code = 3;
        if (code == 5) m_.startup->new_game();
    }
}

} // namespace lodestone
