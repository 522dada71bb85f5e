#include "mainboard/stop_button.hpp"

#include <stdexcept>

#include "games/pick_a_win.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "trail/bonus.hpp"
#include "trail/nudges.hpp"
#include "trail/repeat_chance.hpp"
#include "trail/roll_em.hpp"
#include "trail/trail_climber.hpp"
#include "trail/trail_selector.hpp"
#include "trail/trail_skill.hpp"
#include "trail/trail_stopper.hpp"

namespace lodestone {
namespace {

bool pick_a_win_takes(const Machine& m) {
    return m.pick_a_win->takes_press();
}
void pick_a_win_press(Machine& m) {
    m.pick_a_win->stop_press();
}

// One row per game the stop button serves, the first that applies taking the press.
// clang-format off
const std::vector<StopCase> cases{
    // The bonus selector: the prize showing is given.
    {"bonus selector", "bonus_timer", nullptr, [](Machine& m) { m.bonus->stop_press(); }},
    // The repeat chance: the press is noted, and lands on YES or NO by the machine's rules.
    // Before the first YES or NO has shown there is no answer to press on.
    {"repeat chance", "yes_no",
     [](const Machine& m) { return m.repeat_chance->answer_shown(); },
     [](Machine& m) { m.repeat_chance->stop_press(); }},
    // The skill nudge selector: the count showing is counted on as nudges.
    {"skill nudges", "skill_nudges", nullptr, [](Machine& m) { m.nudges->skill_press(); }},
    // The pseudo nudge selector: the lamp showing is counted on as nudges.
    {"pseudo nudges", "pseudo_nudges", nullptr, [](Machine& m) { m.nudges->pseudo_press(); }},
    // Pick a Win: the win on show is taken, during a spin or the wait after it.
    {"pick a win", "start_pickawin", pick_a_win_takes, pick_a_win_press},
    {"pick a win", "spinreel1", pick_a_win_takes, pick_a_win_press},
    {"pick a win", "spinreel2", pick_a_win_takes, pick_a_win_press},
    {"pick a win", "spinreel3", pick_a_win_takes, pick_a_win_press},
    // Roll 'em: the line showing is paid and the reels stand.
    {"roll 'em", "rollem", nullptr, [](Machine& m) { m.roll_em->stop_press(); }},
    // The trail games, in this order: selector, stopper, trail skill, trail climber.
    // SELECTOR: the position showing is kept.
    {"selector", "selector", nullptr, [](Machine& m) { m.trail_selector->stop_press(); }},
    // STOPPER: the jumping lamp's step is kept.
    {"stopper", "trailstopper", nullptr, [](Machine& m) { m.trail_stopper->stop_press(); }},
    // TRAIL SKILL: the running lamp's step is kept.
    {"trail skill", "trailskill", nullptr, [](Machine& m) { m.trail_skill->stop_press(); }},
    // TRAIL CLIMBER: the blinking lamps are caught, or missed.
    {"trail climber", "trailclimb", nullptr, [](Machine& m) { m.trail_climber->stop_press(); }},
};
// clang-format on

} // namespace

const std::vector<StopCase>& stop_cases() {
    return cases;
}

StopButton::StopButton(Machine& m, const std::vector<StopCase>& table) : m_(m) {
    for (const StopCase& row : table) {
        if (!row.press)
            throw std::logic_error(std::string("stop button case ") + row.game + " does nothing");
        cases_.push_back({m.main.timer(row.timer), &row});
    }
}

bool StopButton::press() {
    for (const Resolved& c : cases_) {
        if (!m_.loop.running(c.timer)) continue;
        if (c.row->also && !c.row->also(m_)) continue;
        c.row->press(m_);
        return true;
    }
    return false;
}

} // namespace lodestone
