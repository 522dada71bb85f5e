#include "featureboard/dice.hpp"

#include <array>
#include <string_view>

#include "featureboard/feature_board.hpp"
#include "featureboard/gamble.hpp"
#include "featureboard/walk.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {

bool guess_wins(const std::string& guess, int lastdice, int value) {
    return (guess == "hi" && value > lastdice) || (guess == "lo" && value < lastdice);
}

int square_after(int square, int value) {
    const int t = square + value;
    return t > square_count ? t - square_count : t;
}

namespace {

bool between(int x, int low, int high) {
    return x >= low && x <= high;
}

// One steering rule: when it holds for a value, that value is drawn again.
struct ThrowRule {
    std::string_view name;
    bool hilo; // a rule of the gamble; otherwise of the board game
    bool (*forbids)(const ThrowState& s, int d);
};

// clang-format off
const std::array<ThrowRule, 16> rules{{
    // The gamble never repeats the value on show.
    {"repeat", true, [](const ThrowState& s, int d) { return d == s.lastdice; }},
    // H1: a high payout keeps wins away from the middle values at 2.00 or more.
    {"H1", true, [](const ThrowState& s, int d) {
        return !s.shock && between(s.lastdice, 2, 5) && s.payout > 90 && s.win >= 2 &&
               guess_wins(s.guess, s.lastdice, d); }},
    // H2: at 5.00 a payout above 75 keeps the win away.
    {"H2", true, [](const ThrowState& s, int d) {
        return !s.shock && s.win == 5.0f && between(s.lastdice, 2, 5) && s.payout > 75 &&
               guess_wins(s.guess, s.lastdice, d); }},
    // H3: as H2 at 8.00.
    {"H3", true, [](const ThrowState& s, int d) {
        return !s.shock && s.win == 8.0f && between(s.lastdice, 2, 5) && s.payout > 75 &&
               guess_wins(s.guess, s.lastdice, d); }},
    // H4: the lucky board's guess always wins.
    {"H4", true, [](const ThrowState& s, int d) {
        return s.shock && !guess_wins(s.guess, s.lastdice, d); }},
    // F1: the lucky board reaches SKILL STOP from squares 14..18.
    {"F1", false, [](const ThrowState& s, int d) {
        return s.shock && between(s.square, 14, 18) && square_after(s.square, d) != 19; }},
    // F2: a cash ladder at rung 5 or more keeps off the three-cash square.
    {"F2", false, [](const ThrowState& s, int d) {
        return s.cashrung >= 5 && square_after(s.square, d) == 3; }},
    // F3: a high payout keeps off the extra life.
    {"F3", false, [](const ThrowState& s, int d) {
        return s.payout > 85 && square_after(s.square, d) == 8; }},
    // F4: a high payout keeps off SKILL STOP from squares 14..18.
    {"F4", false, [](const ThrowState& s, int d) {
        return s.payout > 85 && between(s.square, 14, 18) && square_after(s.square, d) == 19; }},
    // F5: a ladder at rung 7 or more keeps off the MULTIADD squares.
    {"F5", false, [](const ThrowState& s, int d) {
        const int t = square_after(s.square, d);
        return (s.cashrung >= 7 || s.featurerung >= 7 || s.shotrung >= 7) && (t == 2 || t == 16); }},
    // F6: from START never 2 or 5.
    {"F6", false, [](const ThrowState& s, int d) { return s.square == 1 && (d == 2 || d == 5); }},
    // F7: never 4 from square 3, never 5 from square 7.
    {"F7", false, [](const ThrowState& s, int d) {
        return (s.square == 3 && d == 4) || (s.square == 7 && d == 5); }},
    // F8: never 5 from squares 4 and 17.
    {"F8", false, [](const ThrowState& s, int d) { return (s.square == 4 || s.square == 17) && d == 5; }},
    // F9: never 5 from square 5, never 4 from squares 10 and 14.
    {"F9", false, [](const ThrowState& s, int d) {
        return (s.square == 5 && d == 5) || ((s.square == 10 || s.square == 14) && d == 4); }},
    // F10: an extra life held keeps off the extra-life square.
    {"F10", false, [](const ThrowState& s, int d) {
        return s.extra_life && square_after(s.square, d) == 8; }},
    // F11: the lucky board never reaches a game-over square.
    {"F11", false, [](const ThrowState& s, int d) {
        const int t = square_after(s.square, d);
        return s.shock && (t == 15 || t == 24); }},
}};
// clang-format on

// When the rules together leave no value, F4 gives way first (a payout that rose past 85
// on a lucky board would otherwise shut squares 14..18), then every steering rule but the
// gamble's "never the same value".
constexpr std::string_view first_to_drop = "F4";
constexpr std::string_view never_the_same = "repeat";

unsigned allowed_with(const ThrowState& s, bool drop_named, bool drop_all) {
    unsigned set = 0;
    for (int d = 1; d <= 6; ++d) {
        bool ok = true;
        for (const ThrowRule& rule : rules) {
            if (rule.hilo != s.hilo) continue;
            if (drop_all && rule.name != never_the_same) continue;
            if (drop_named && rule.name == first_to_drop) continue;
            if (rule.forbids(s, d)) {
                ok = false;
                break;
            }
        }
        if (ok) set |= 1u << d;
    }
    return set;
}

} // namespace

unsigned allowed_values(const ThrowState& s) {
    if (const unsigned set = allowed_with(s, false, false)) return set;
    if (const unsigned set = allowed_with(s, true, false)) return set;
    return allowed_with(s, true, true);
}

int steered_throw(RandomSource& random, const ThrowState& s) {
    const unsigned allowed = allowed_values(s);
    for (int i = 0; i < max_redraws; ++i) {
        const int d = draw_1_to(random, 6);
        if (allowed & (1u << d)) return d;
    }
    for (int d = 1; d <= 6; ++d)
        if (allowed & (1u << d)) return d;
    return 1; // no rule forbids every value; unreachable
}

Dice::Dice(Machine& m)
    : m_(m), spin_dice_(m.feature.timer("spin_dice")), el_(m.feature.element("el")) {
    m_.loop.set_handler(spin_dice_, [this] { spin_tick(); });
}

ThrowState Dice::state() const {
    const FeatureBoard& b = m_.feature;
    const MachineState& st = m_.state;
    ThrowState s;
    s.hilo = st.board_mode != board_mode::feature;
    s.shock = st.shock_mode == word::yes;
    s.payout = st.payout_percent;
    s.win = st.win_amount;
    s.guess = b.v.guess;
    s.lastdice = b.v.lastdice;
    s.square = b.v.currentsquare;
    s.cashrung = b.v.cashrung;
    s.featurerung = b.v.featurerung;
    s.shotrung = b.v.shotrung;
    s.extra_life = el_.visible();
    return s;
}

void Dice::show(int value) {
    m_.feature.v.dicevalue = value;
    m_.feature.dicepic.show("dice" + std::to_string(value) + "pic");
}

void Dice::first_throw() {
    show(m_.draw(6));
}

void Dice::roll_dice() {
    m_.feature.displayline.set_caption("      *** SPINNING ***");
    m_.play_sound("reelspin.wav");
    m_.feature.v.lastdice = m_.feature.v.dicevalue;
    m_.loop.start(spin_dice_);
}

void Dice::spin_tick() {
    int& step = m_.feature.v.dicestep;
    if (step >= 1 && step <= 12) {
        // Four spin pictures in turn, three times round.
        m_.feature.dicepic.show("spineffect" + std::to_string((step - 1) % 4 + 1));
        ++step;
    } else if (step == 13) {
        m_.loop.stop(spin_dice_);
        step = 1;
        dice_result();
    } else {
        ++step;
    }
}

void Dice::dice_result() {
    const ThrowState s = state();
    const int d = steered_throw(m_.random, s);
    show(d);
    FeatureBoard& b = m_.feature;
    if (s.hilo) {
        m_.gamble->result();
        return;
    }
    b.v.currentsquare = square_after(s.square, d);
    b.v.walkpos = b.v.walkpos >= square_count ? 1 : b.v.walkpos + 1;
    b.displayline.set_caption("       *** MOVING ***");
    m_.walk->start_walk();
}

} // namespace lodestone
