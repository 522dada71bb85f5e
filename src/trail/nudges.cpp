#include "trail/nudges.hpp"

#include <array>
#include <string>

#include "machine/cash.hpp"
#include "machine/machine.hpp"
#include "mainboard/attract.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/led_animations.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "mainboard/strip.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

// The end-of-play chance fires on this draw of six.
constexpr int lucky_draw = 3;
// The skill selector starts its count here.
constexpr int skill_first_lamp = 3;
// The pseudo selector redraws a repeated lamp at most this often, then takes the next lamp.
constexpr int pseudo_redraws = 32;
constexpr int lamps = 5;
// addnudges: steps 1..5 count the lamps on, step 6 hands over to the nudge phase.
constexpr int add_last = 6;
constexpr int message_steps = 8;

const char* const adding_text = "   ** ADDING NUDGES **";
const char* const nudge_now_text = "       * NUDGE NOW *";
const char* const pseudo_text = "      PSEUDO NUDGES";
const char* const skill_text = "       SKILL NUDGES";

enum Kind { nudges_kind = 1, pseudo_kind = 2, skill_kind = 3 };

// The kind of the end-of-play chance by payout percentage; the first row that holds wins.
// clang-format off
struct AmountBand {
    BandLimit low, high;
    NudgeAmount amount;
};
const std::array<AmountBand, 3> kind_bands{{
    {at_least(0),  at_most(69),   {skill_kind, 0}},  // a mean machine: always the skill selector
    {at_least(70), at_most(85),   {0, 3}},           // any of the three kinds
    {at_least(86), at_most(1000), {nudges_kind, 0}}, // a generous machine: a batch at once
}};
// The nudges of a batch (kind 1) by payout percentage.
const std::array<AmountBand, 4> count_bands{{
    {at_least(70), at_most(80),  {0, 5}}, // 1..5
    {at_least(81), at_most(90),  {0, 3}}, // 1..3
    {at_least(90), at_most(100), {0, 2}}, // 1..2
    {above(100),   no_limit,     {1, 0}}, // one
}};
// The draws (1..6) of the after-nudge offer that go on to look for a pair.
struct OfferBand {
    BandLimit low, high;
    OfferDraws draws;
};
const std::array<OfferBand, 2> offer_bands{{
    {at_least(0),    at_most(85),   {1, 2}}, // 1 always, 2 off BONUS: one in three
    {at_least(85.1f), at_most(9999), {0, 1}}, // 1 off BONUS: one in six
}};

// The LED message of the nudge phase at each step of nudgemsgstep.
enum class Message { none, count, nudge_now };
const std::array<Message, message_steps + 1> messages{{
    Message::none,      // 0: before the first phase
    Message::count,     // 1: YOU HAVE n NUDGES
    Message::none,      // 2
    Message::none,      // 3
    Message::none,      // 4
    Message::nudge_now, // 5: * NUDGE NOW *
    Message::none,      // 6
    Message::none,      // 7
    Message::none,      // 8
}};

// The nudge column's pictures: the count of lamps lit from the bottom, and the single lamps.
const std::array<const char*, lamps + 1> count_pictures{{
    "nudge0",     // none
    "nudge1",     // lamp 1
    "nudge12",    // lamps 1..2
    "nudge123",   // lamps 1..3
    "nudge1234",  // lamps 1..4
    "nudge12345", // lamps 1..5
}};
const std::array<const char*, lamps + 1> lamp_pictures{{
    "nudge0", // none
    "nudge1", // lamp 1 alone
    "nudge2", // lamp 2 alone
    "nudge3", // lamp 3 alone
    "nudge4", // lamp 4 alone
    "nudge5", // lamp 5 alone
}};

// The trail and bonus timers whose lamps and texts the nudge display gives way to.
const std::array<const char*, 11> busy_timers{{
    "trailclimb",    // the trail climber
    "selector",      // the trail selector
    "trailskill",    // the trail skill
    "bonus_timer",   // the bonus selector
    "trail_flash",   // the held-trail flash
    "bonusnumbers",  // BOOST's lamps
    "numbers2",      // a lamp run
    "feature_start", // the fanfare
    "start_bonus",   // the B O N U S flash
    "trailstopper",  // the stopper game
    "numberrun",     // the number runner
}};
// The bonus's own timers: when one runs, the bonus has begun and the nudge phase ends.
const std::array<const char*, 2> bonus_timers{{
    "start_bonus", // the B O N U S flash
    "bonus_timer", // the bonus selector
}};
// clang-format on

template <std::size_t N>
std::optional<NudgeAmount> in_band(const std::array<AmountBand, N>& bands, float p) {
    for (const AmountBand& row : bands)
        if (PayoutBand{row.low, row.high, 0}.holds(p)) return row.amount;
    return std::nullopt;
}

int resolve(Machine& m, NudgeAmount a) {
    return a.draw > 0 ? m.draw(a.draw) : a.fixed;
}

} // namespace

std::optional<NudgeAmount> nudge_kind(float payout) {
    return in_band(kind_bands, payout);
}

std::optional<NudgeAmount> nudge_count(float payout) {
    return in_band(count_bands, payout);
}

std::optional<OfferDraws> after_nudge_draws(float payout) {
    for (const OfferBand& row : offer_bands)
        if (PayoutBand{row.low, row.high, 0}.holds(payout)) return row.draws;
    return std::nullopt;
}

const char* nudge_count_picture(int count) {
    return count >= 1 && count <= lamps ? count_pictures[count] : nullptr;
}

const char* nudge_lamp_picture(int lamp) {
    return lamp >= 1 && lamp <= lamps ? lamp_pictures[lamp] : nullptr;
}

Nudges::Nudges(Machine& m)
    : m_(m), addnudges_(m.main.timer("addnudges")), nudgetimer_(m.main.timer("nudgetimer")),
      pseudo_(m.main.pseudo_nudges), skill_(m.main.skill_nudges),
      dontholdany_(m.main.timer("dontholdany")), ilikeit_(m.main.timer("ilikeit")) {
    for (const char* name : busy_timers)
        busy_.push_back(m.main.timer(name));
    for (const char* name : bonus_timers)
        bonus_.push_back(m.main.timer(name));
    m_.loop.set_handler(addnudges_, [this] { addnudges_tick(); });
    m_.loop.set_handler(nudgetimer_, [this] { nudgetimer_tick(); });
    m_.loop.set_handler(pseudo_, [this] { pseudo_tick(); });
    m_.loop.set_handler(skill_, [this] { skill_tick(); });
}

bool Nudges::busy_test() {
    bool busy = false;
    for (const TimerId t : busy_)
        busy = busy || m_.loop.running(t);
    m_.main.v.trailbusy = busy;
    return busy;
}

bool Nudges::in_play() const {
    return m_.loop.running(addnudges_) || m_.loop.running(nudgetimer_);
}

void Nudges::show_holds(const char* picture) {
    for (int r = 1; r <= 3; ++r)
        m_.main.holdbutton[r]->show(picture);
}

void Nudges::end_of_play_chance() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    int& in_hand = m_.state.counters[0];
    v.nudgedraw = m_.draw(6);
    if (v.nudgedraw != lucky_draw || m_.state.win_amount != 0 || v.trailpos == bonus_step ||
        v.credits <= cash::stake || v.holdsoffered || v.trailpos >= feature_step) {
        in_hand = 0;
        return;
    }
    b.start.disable();
    m_.holds->clear();
    b.trailheld.set_visible(false);
    // The chance and its selectors count on tickcount, which the sweep may still be using.
    m_.number_trail->finish_sweep();
    const float p = m_.state.payout_percent;
    if (const auto kind = nudge_kind(p)) v.tickcount = resolve(m_, *kind);
    switch (v.tickcount) {
    case nudges_kind:
        if (const auto count = nudge_count(p)) in_hand = resolve(m_, *count);
        add(in_hand);
        break;
    case pseudo_kind:
        start_pseudo_selector();
        break;
    case skill_kind:
        start_skill_selector();
        break;
    default:
        break;
    }
}

void Nudges::add(int count) {
    m_.state.counters[0] = count;
    // Start stays away from here: the phase that follows hands it back.
    m_.main.start.disable();
    m_.loop.start(addnudges_);
}

void Nudges::command1_click() {
    // A button no player sees: its nudge never breaks into a spin, a payment or a game.
    if (m_.play->between_plays()) add(1);
}

void Nudges::addnudges_tick() {
    MainBoard& b = m_.main;
    int& step = b.v.addstep;
    b.start.disable();
    m_.led(adding_text);
    if (step >= 1 && step < add_last) {
        b.picture1.show(count_pictures[step]);
        m_.play_sound("addnudge.wav");
        step = step == m_.state.counters[0] ? add_last : step + 1;
        return;
    }
    if (step != add_last) {
        // A step never set (or out of its range) starts the count from its beginning.
        step = 1;
        return;
    }
    show_holds("nudgepiclight");
    for (int r = 1; r <= 3; ++r)
        b.holdbutton[r]->enable();
    step = 1;
    m_.loop.stop(addnudges_);
    m_.loop.start(nudgetimer_);
    m_.play_sound("nudgenow.wav");
}

void Nudges::nudgetimer_tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    const int in_hand = m_.state.counters[0];
    b.start.disable();
    for (const TimerId t : bonus_) {
        if (m_.loop.running(t)) {
            end_phase();
            return;
        }
    }
    if (busy_test()) {
        // The trail's lamps or a bonus are on the move: the buttons wait dark, and the phase
        // does not end under them (their own end decides what follows).
        show_holds("nudgepicdark");
        return;
    }
    b.picture1.show(b.picture1.picture() == "nudge0" && nudge_count_picture(in_hand)
                        ? nudge_count_picture(in_hand)
                        : "nudge0");
    const std::string& hold = b.holdbutton[1]->picture();
    if (hold == "holdpicdark") {
        show_holds("nudgepiclight");
    } else if (hold == "nudgepicdark") {
        show_holds("nudgepiclight");
        b.nudgenow.show("nudgenowpiclight");
    } else if (hold == "nudgepiclight") {
        show_holds("nudgepicdark");
        b.nudgenow.show("nudgenowpicdark");
    }
    int& msg = v.nudgemsgstep;
    if (msg >= 0 && msg <= message_steps) {
        if (messages[msg] == Message::count)
            m_.led(in_hand < 2 ? "     YOU HAVE 1 NUDGE"
                               : "    YOU HAVE " + std::to_string(in_hand) + " NUDGES");
        else if (messages[msg] == Message::nudge_now)
            m_.led(nudge_now_text);
    }
    msg = msg >= message_steps || msg < 0 ? 1 : msg + 1;
    // With nudges in hand, or a new batch or selector on its way, the phase goes on.
    if (in_hand != 0 || m_.loop.running(addnudges_) || m_.loop.running(pseudo_) ||
        m_.loop.running(skill_))
        return;
    m_.play_sound("none.wav");
    end_phase();
    m_.show_money_line();
    v.held = {};
    if (m_.state.win_amount == 0 && v.trailpos != bonus_step) after_nudge_offer();
    // Start comes back only where a press would begin a play.
    if (v.credits > 0 && m_.play->between_plays()) b.start.enable();
    m_.attract->arm_if_no_money();
}

void Nudges::end_phase() {
    MainBoard& b = m_.main;
    m_.loop.stop(nudgetimer_);
    b.picture1.show("nudge0");
    b.nudgenow.show("nudgenowpicdark");
    show_holds("holdpicdark");
}

void Nudges::end_for_feature() {
    MainBoard& b = m_.main;
    m_.state.counters[0] = 0;
    m_.loop.stop(addnudges_);
    b.v.addstep = 1;
    if (m_.loop.running(pseudo_) || m_.loop.running(skill_)) {
        m_.loop.stop(pseudo_);
        m_.loop.stop(skill_);
        b.stopper.disable();
        b.stopper.darken();
    }
    // The nudge phase itself waits out the fanfare and then ends on its own, nothing in hand.
}

void Nudges::abandon() {
    MainBoard& b = m_.main;
    m_.state.counters[0] = 0;
    m_.loop.stop(addnudges_);
    m_.loop.stop(nudgetimer_);
    if (m_.loop.running(pseudo_) || m_.loop.running(skill_)) {
        m_.loop.stop(pseudo_);
        m_.loop.stop(skill_);
        b.stopper.disable();
    }
    b.v.addstep = 1;
    b.picture1.show("nudge0");
    b.nudgenow.show("nudgenowpicdark");
    for (int r = 1; r <= 3; ++r)
        b.holdbutton[r]->enable();
}

void Nudges::after_nudge_offer() {
    MainBoardVars& v = m_.main.v;
    const int a = m_.draw(6);
    if (const auto draws = after_nudge_draws(m_.state.payout_percent)) {
        const bool goes_on =
            a <= draws->any_trail || (a <= draws->off_bonus && v.trailpos != bonus_step);
        v.holdsoffered = goes_on;
        if (!goes_on) return;
    }
    const auto& sym = m_.state.reel_symbol;
    if (!same_kind(sym[1], sym[2]) && !same_kind(sym[1], sym[3]) && !same_kind(sym[2], sym[3]))
        return;
    // Two reels pair: DONT HOLD ANY spins all three onto the third of a kind. Its text
    // takes the LED line from an I LIKE IT still running after the last free spin (they
    // share their step).
    v.noholdoffer = true;
    m_.state.counters[0] = 0;
    v.holdsoffered = true;
    if (m_.loop.running(ilikeit_)) {
        m_.loop.stop(ilikeit_);
        m_.loop.set_interval(ilikeit_, ilikeit_animation().start_interval_ms);
        v.ledstep = 0;
    }
    m_.loop.start(dontholdany_);
    m_.play_sound("okeydoke.wav");
    v.freespin = true;
}

void Nudges::nudge_step(int reel) {
    MainBoardVars& v = m_.main.v;
    m_.reels->step_back(reel);
    --m_.state.counters[0];
    m_.play->evaluate();
    if (m_.state.win_amount > 0) return;
    const int steps = v.trailsteps[reel];
    if (steps < 1) return;
    v.trailpos += steps;
    m_.number_trail->start_run(v.trailpos);
}

void Nudges::start_selector(const char* text, TimerId timer) {
    MainBoard& b = m_.main;
    m_.led(text);
    b.stopper.enable();
    for (int r = 1; r <= 3; ++r)
        b.holdbutton[r]->disable();
    m_.loop.start(timer);
    b.start.disable();
}

void Nudges::start_pseudo_selector() {
    start_selector(pseudo_text, pseudo_);
}

void Nudges::start_skill_selector() {
    m_.main.v.tickcount = skill_first_lamp;
    start_selector(skill_text, skill_);
}

void Nudges::pseudo_tick() {
    MainBoard& b = m_.main;
    int& in_hand = m_.state.counters[0];
    int& last = b.v.tickcount;
    const bool busy = busy_test();
    b.start.disable();
    if (!busy) {
        b.picture1.show("nudge0");
        last = in_hand;
    }
    // A source that keeps repeating the lamp: the next lamp up shows instead.
    in_hand = m_.draw_unlike(lamps, last, pseudo_redraws);
    b.picture1.show(lamp_pictures[in_hand]);
    m_.play_sound("ping.wav");
}

void Nudges::skill_tick() {
    MainBoard& b = m_.main;
    int& lamp = b.v.tickcount;
    const bool busy = busy_test();
    b.start.disable();
    m_.state.counters[0] = lamp >= 1 && lamp <= lamps ? lamp : 0;
    if (!busy && nudge_lamp_picture(lamp)) b.picture1.show(nudge_lamp_picture(lamp));
    lamp = lamp >= lamps ? 1 : lamp + 1;
    m_.play_sound("ping.wav");
}

void Nudges::take_selector(TimerId timer) {
    m_.main.stopper.disable();
    m_.loop.stop(timer);
    m_.loop.start(addnudges_);
}

void Nudges::pseudo_press() {
    take_selector(pseudo_);
}

void Nudges::skill_press() {
    take_selector(skill_);
}

} // namespace lodestone
