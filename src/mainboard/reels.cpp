#include "mainboard/reels.hpp"

#include <array>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/strip.hpp"

namespace lodestone {
namespace {

// The blur pictures a spin tick shows, by spinstep (rows 1..8) and reel (columns 1..3).
// Timer r draws only on reels r..3; steps 5..8 repeat steps 1..4.
using Blur = std::array<const char*, 4>;
// clang-format off
const std::array<std::array<Blur, 9>, 4> blur_table{{
    {},
    // reelspin1: reels 1, 2, 3
    {{{}, {"", "effect1", "effect2", "effect3"},  // 1
          {"", "effect4", "effect1", "effect2"},  // 2
          {"", "effect3", "effect4", "effect1"},  // 3
          {"", "effect2", "effect3", "effect4"},  // 4 (reels 2 and 3 only without the offer)
          {"", "effect1", "effect2", "effect3"},  // 5
          {"", "effect4", "effect1", "effect2"},  // 6
          {"", "effect3", "effect4", "effect1"},  // 7
          {"", "effect2", "effect3", "effect4"}}}, // 8
    // reelspin2: reels 2, 3
    {{{}, {"", nullptr, "effect1", "effect2"},
          {"", nullptr, "effect3", "effect4"},
          {"", nullptr, "effect2", "effect3"},
          {"", nullptr, "effect4", "effect1"},
          {"", nullptr, "effect1", "effect2"},
          {"", nullptr, "effect3", "effect4"},
          {"", nullptr, "effect2", "effect3"},
          {"", nullptr, "effect4", "effect1"}}},
    // reelspin3: reel 3
    {{{}, {"", nullptr, nullptr, "effect1"},
          {"", nullptr, nullptr, "effect2"},
          {"", nullptr, nullptr, "effect3"},
          {"", nullptr, nullptr, "effect4"},
          {"", nullptr, nullptr, "effect1"},
          {"", nullptr, nullptr, "effect2"},
          {"", nullptr, nullptr, "effect3"},
          {"", nullptr, nullptr, "effect4"}}},
}};

// The window each reel shows when a free spin forces it onto a symbol.
struct ForcedWindow {
    const char* symbol;
    std::array<const char*, 4> window; // reels 1..3
};
const std::array<ForcedWindow, 7> forced_windows{{
    {"cherry", {"", "bcm", "bcm", "bcm"}},
    {"bell",   {"", "cbp", "cbp", "cbp"}},
    {"rseven", {"", "msp", "psc", "psc"}},
    {"bseven", {"", "psb", "psb", "bsm"}},
    {"pound",  {"", "bps", "bps", "spc"}},
    {"melon",  {"", "cmp", "sms", "sms"}},
    {"bar",    {"", "pbs", "sbc", "pbs"}},
}};
// clang-format on

// A refused stop is drawn again. The draws are uniform, so a refusal ends within a few
// draws; the bound only guards against a broken random source.
constexpr int max_redraws = 10000;

} // namespace

const char* blur_picture(int stage, int step, int reel) {
    return blur_table[stage][step][reel];
}

Reels::Reels(Machine& m) : m_(m) {
    for (int r = 1; r <= 3; ++r) {
        reelspin_[r] = m.main.timer(numbered("reelspin", r));
        m_.loop.set_handler(reelspin_[r], [this, r] { spin_tick(r); });
    }
}

bool Reels::held(int reel) const {
    return m_.main.v.held[reel];
}

void Reels::spin_one(int reel) {
    m_.loop.start(reelspin_[reel]);
}

void Reels::show_stop(int reel, int p) {
    m_.state.reel_position[reel] = p;
    m_.main.reel[reel]->show(strip[p].window);
    m_.state.reel_symbol[reel] = strip[p].symbol;
    m_.main.v.trailsteps[reel] = strip[p].trail_steps;
}

void Reels::spin_tick(int timer) {
    MainBoardVars& v = m_.main.v;
    if ((timer == 1 || timer == 3) && held(timer)) {
        // A held reel 1 stops at once, unchanged, and hands on to the next reel. Reel 3
        // held while its timer runs (a bad hold during a free spin) ends its spin the same
        // way, so the play always comes to an end. Reel 2's timer only starts unheld.
        m_.loop.stop(reelspin_[timer]);
        v.spinstep = 1;
        normal_stop(timer);
        return;
    }
    int step = v.spinstep;
    if (step >= 1 && step <= 8) {
        for (int reel = timer; reel <= 3; ++reel) {
            const char* picture = blur_table[timer][step][reel];
            if (!picture || held(reel)) continue;
            if (timer == 1 && step == 4 && reel >= 2 && v.noholdoffer) continue;
            m_.main.reel[reel]->show(picture);
        }
    }
    if (step == 4) {
        const int speed = m_.state.reel_speed;
        if (speed == 1 || speed == 3)
            step = 8; // fast and random stop on this same tick
        else {
            v.spinstep = 5; // slow (and any unknown speed) spins four ticks more
            return;
        }
    }
    if (step != 8) {
        v.spinstep = step + 1;
        return;
    }
    finish_spin(timer);
}

void Reels::finish_spin(int reel) {
    MainBoardVars& v = m_.main.v;
    m_.loop.stop(reelspin_[reel]);
    m_.play_sound("reelstop.wav");
    v.spinstep = 1;
    if (v.freespin) {
        if (!v.noholdoffer) v.freespin = false;
        forced_stop(reel);
    } else {
        normal_stop(reel);
    }
}

void Reels::draw_stop(int reel) {
    m_.main.v.trailsteps[reel] = 0;
    show_stop(reel, m_.draw(16));
}

void Reels::normal_stop(int reel) {
    MachineState& s = m_.state;
    const auto refused = [&] {
        if (reel == 1)
            return held(2) && held(3) && s.reel_symbol[2] == s.reel_symbol[3] && !held(1) &&
                   s.reel_symbol[1] == s.reel_symbol[2];
        if (reel == 3) {
            if (s.reel_symbol[1] == s.reel_symbol[2] && m_.main.v.pairholds != 3 &&
                s.reel_symbol[3] == s.reel_symbol[1] && !held(3))
                return true;
            return !held(1) && !held(2) && !held(3) && s.reel_symbol[1] == s.reel_symbol[2] &&
                   s.reel_symbol[2] == s.reel_symbol[3];
        }
        return false;
    };
    if (!held(reel)) {
        draw_stop(reel);
        for (int tries = 0; refused(); ++tries) {
            if (tries < max_redraws)
                draw_stop(reel);
            else // never reached with a sound source: step on until the stop is allowed
                show_stop(reel, s.reel_position[reel] % 16 + 1);
        }
    }
    if (reel == 1) {
        if (!held(2))
            spin_one(2);
        else if (!held(3))
            spin_one(3);
        else
            all_stopped();
    } else if (reel == 2) {
        if (!held(3))
            spin_one(3);
        else
            all_stopped();
    } else {
        for (int r = 1; r <= 3; ++r)
            if (s.reel_position[r] == 17) s.reel_position[r] = 16;
        all_stopped();
    }
}

void Reels::forced_stop(int reel) {
    MainBoardVars& v = m_.main.v;
    for (const ForcedWindow& row : forced_windows)
        if (m_.state.reel_symbol[reel] == row.symbol) m_.main.reel[reel]->show(row.window[reel]);
    if (reel == 1) {
        if (v.noholdoffer)
            spin_one(2);
        else
            free_spin_stopped();
    } else if (reel == 2) {
        if (v.noholdoffer)
            spin_one(3);
        else
            free_spin_stopped();
    } else {
        v.noholdoffer = false;
        free_spin_stopped();
    }
}

void Reels::come_to_rest() {
    // A reel held while it spins (a bad hold during a free spin) is skipped by the stops
    // and would stay on a blur picture while the line is read from its old symbol. It
    // comes to rest on its own stop, shown, so the line is read from what is on show.
    for (int reel = 1; reel <= 3; ++reel) {
        const std::string& picture = m_.main.reel[reel]->picture();
        if (is_stop_window(picture) || !is_reel_picture(picture)) continue; // not a blur
        const int p = m_.state.reel_position[reel];
        show_stop(reel, valid_stop(p) ? p : 1);
    }
}

void Reels::all_stopped() {
    come_to_rest();
    m_.play->all_reels_stopped();
}

void Reels::free_spin_stopped() {
    come_to_rest();
    m_.play->free_spin_done();
}

void Reels::step_back(int reel) {
    m_.main.v.trailsteps[reel] = 0;
    const int p = m_.state.reel_position[reel];
    show_stop(reel, valid_stop(p) ? (p == 1 ? 16 : p - 1) : 16);
}

void Reels::restore() {
    static const char* const first_picture[] = {"", "cbp", "msp", "bsm"};
    for (int reel = 1; reel <= 3; ++reel) {
        const int p = m_.state.reel_position[reel];
        if (valid_stop(p)) {
            show_stop(reel, p);
        } else {
            m_.main.reel[reel]->show(first_picture[reel]);
            m_.state.reel_symbol[reel] = "";
            m_.main.v.trailsteps[reel] = 0;
        }
    }
}

} // namespace lodestone
