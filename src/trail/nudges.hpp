// Nudges: the chance at the end of a losing play, counting a batch onto the nudge column,
// the nudge phase with the hold buttons as nudge buttons, the nudge step of a reel, the
// pseudo and skill nudge selectors, and the free-spin offer after the last nudge.
#pragma once

#include <optional>
#include <vector>

#include "core/event_loop.hpp"
#include "core/payout_bands.hpp"

namespace lodestone {

class Machine;

// A value a payout band gives: a fixed number, or a draw Int(r × draw) + 1.
struct NudgeAmount {
    int fixed = 0;
    int draw = 0; // 0: the fixed number

    friend bool operator==(const NudgeAmount&, const NudgeAmount&) = default;
};

// The kind the end-of-play chance gives by payout percentage: 1 nudges, 2 the pseudo
// selector, 3 the skill selector. Nothing in the gaps between the bands.
std::optional<NudgeAmount> nudge_kind(float payout);
// The number of nudges of kind 1 by payout percentage. Nothing in the gaps.
std::optional<NudgeAmount> nudge_count(float payout);

// Which draws (1..6) of the after-nudge offer go on to look for a pair: 1..any_trail
// always, 1..off_bonus while the trail does not stand on BONUS.
struct OfferDraws {
    int any_trail;
    int off_bonus;
    friend bool operator==(const OfferDraws&, const OfferDraws&) = default;
};
// Nothing in the gaps: the offer then goes on and leaves the hold offer as it is.
std::optional<OfferDraws> after_nudge_draws(float payout);

// The nudge column's count picture for 1..5 nudges; nullptr for any other count.
const char* nudge_count_picture(int count);
// The column's single lamp 1..5; nullptr for any other lamp.
const char* nudge_lamp_picture(int lamp);

class Nudges {
  public:
    explicit Nudges(Machine& m);

    // At the end of a play with credit, after the hold offer: by chance a batch of nudges
    // or one of the two nudge selectors.
    void end_of_play_chance();
    // Sets the nudges in hand and counts them onto the column; the nudge phase follows.
    void add(int count);
    // A hold press with nudges in hand: the reel steps down one stop and the line is read.
    void nudge_step(int reel);
    // The nudge selectors: the stop button takes the count they show.
    void start_pseudo_selector();
    void start_skill_selector();
    void pseudo_press();
    void skill_press();
    // The hidden button that gives one nudge.
    void command1_click();
    // The nudge phase ends quietly (the bonus begins, or the phase has run out): the column
    // and NUDGE NOW go dark, the holds get their hold pictures back.
    void end_phase();
    // The fanfare has begun: a batch being counted and a selector still running end with
    // nothing in hand, so neither outlives the feature.
    void end_for_feature();

    // A new game: the count, the phase and the selectors end with nothing in hand.
    void abandon();
    // A batch is being counted on or the nudge phase runs: the phase hands start back.
    bool in_play() const;

    // Timer ticks.
    void addnudges_tick();
    void nudgetimer_tick();
    void pseudo_tick();
    void skill_tick();

  private:
    // Whether a trail or bonus timer runs; also kept in trailbusy.
    bool busy_test();
    void after_nudge_offer();
    void show_holds(const char* picture);
    // A nudge selector starts: its text on the LED line, the stop button in play, the holds
    // and start out of it.
    void start_selector(const char* text, TimerId timer);
    // The stop button takes the count the selector shows: the batch is counted on.
    void take_selector(TimerId timer);

    Machine& m_;
    TimerId addnudges_, nudgetimer_, pseudo_, skill_, dontholdany_, ilikeit_;
    std::vector<TimerId> busy_;  // the trail and bonus timers the nudge display gives way to
    std::vector<TimerId> bonus_; // the bonus's own timers
};

} // namespace lodestone
