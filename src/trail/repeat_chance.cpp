#include "trail/repeat_chance.hpp"

#include <array>
#include <string>

#include "core/payout_bands.hpp"
#include "games/win_streak.hpp"
#include "machine/accounts.hpp"
#include "machine/cash.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {
namespace {

constexpr int last_flash_step = 10;
constexpr int phase_no = 1;
constexpr int phase_yes = 2;
constexpr float jackpot = 15.0f;
// At a low payout the jackpot repeats this many times in a row, then the answer is NO.
constexpr int jackpot_run = 3;

const char* const repeat_text = "       REPEAT CHANCE";

// On which answer a stop press lands.
enum class Lands {
    on_yes,      // when YES shows
    on_no,       // when NO shows
    at_once,     // on whatever shows: the player's timing decides
    yes_then_no, // on YES while fewer than three jackpot repeats ran in a row, then on NO
};

// The press rules: by the feature paid, the value that decides (the win streak's total or
// the payout percentage) and its range. The first row that holds decides.
struct PressRule {
    const char* feature;
    BandLimit low, high;
    Lands lands;
    bool holds(const std::string& f, float value) const {
        return f == feature && PayoutBand{low, high, 0}.holds(value);
    }
};
// clang-format off
const std::array<PressRule, 5> press_rules{{
    {feature_name::winstreak, at_least(0),   at_most(10),    Lands::on_yes},      // a streak of 10.00 or less goes on
    {feature_name::winstreak, above(10),     no_limit,       Lands::on_no},       // a longer one ends
    {feature_name::jackpot,   at_least(0),   at_most(75),    Lands::yes_then_no}, // a mean machine repeats three times
    {feature_name::jackpot,   above(75),     at_most(100),   Lands::at_once},     // the player's timing
    {feature_name::jackpot,   above(100),    at_most(99999), Lands::on_no},       // a machine that has paid too much
}};
// clang-format on

} // namespace

RepeatChance::RepeatChance(Machine& m) : m_(m), yes_no_(m.main.timer("yes_no")) {
    m_.loop.set_handler(m_.main.start_repeatchance, [this] { flash_tick(); });
    m_.loop.set_handler(yes_no_, [this] { yes_no_tick(); });
}

void RepeatChance::offer() {
    MainBoard& b = m_.main;
    const std::string& f = m_.state.current_feature;
    if (f != feature_name::cashladder && f != feature_name::winstreak &&
        f != feature_name::superrepeater && f != feature_name::jackpot)
        return;
    if (f == feature_name::jackpot && b.v.credits < cash::stake) {
        // A YES would cost more credit than there is: no chance, the run of repeats ends.
        b.v.jackpotrepeats = 0;
        return;
    }
    m_.loop.start(b.start_repeatchance);
    b.start.disable();
}

void RepeatChance::flash_tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    const int step = v.repeatstep;
    if (step == 0) {
        m_.play_sound("lucky2.wav");
        m_.led(repeat_text);
    } else if (step >= last_flash_step) {
        // A counter found past the last step ends the flash too.
        m_.play_sound("repeat.wav");
        v.repeatanswer.clear(); // nothing shown yet: a press waits for YES or NO
        v.repeatpressed = false;
        m_.loop.start(yes_no_);
        b.stopper.enable();
        m_.loop.stop(b.start_repeatchance);
        v.repeatstep = 0;
        return;
    } else {
        m_.led(step % 2 == 1 ? repeat_text : "");
    }
    v.repeatstep = step + 1;
}

bool RepeatChance::answer_shown() const {
    return !m_.main.v.repeatanswer.empty();
}

void RepeatChance::stop_press() {
    m_.main.v.repeatpressed = true;
    m_.main.stopper.disable();
}

void RepeatChance::yes_no_tick() {
    MainBoardVars& v = m_.main.v;
    const MachineState& s = m_.state;
    if (v.repeatpressed) {
        const std::string& f = s.current_feature;
        const float value = f == feature_name::winstreak ? s.winstreak_total : s.payout_percent;
        const PressRule* rule = nullptr;
        for (const PressRule& r : press_rules)
            if (r.holds(f, value)) {
                rule = &r;
                break;
            }
        bool lands = false;
        if (!rule) {
            // No rule would ever let the press land and the flash would wait for good:
            // the chance ends with NO instead.
            v.repeatanswer = word::no;
            lands = true;
        } else {
            const bool yes_showing = v.repeatphase == phase_yes;
            const bool no_showing = v.repeatphase == phase_no;
            switch (rule->lands) {
            case Lands::on_yes:
                lands = yes_showing;
                break;
            case Lands::on_no:
                lands = no_showing;
                break;
            case Lands::at_once:
                lands = true;
                break;
            case Lands::yes_then_no:
                lands = v.jackpotrepeats < jackpot_run ? yes_showing : no_showing;
                break;
            }
        }
        if (lands) {
            m_.loop.stop(yes_no_);
            result(v.repeatanswer == word::yes);
            return;
        }
    }
    v.repeatphase = v.repeatphase >= phase_yes ? phase_no : v.repeatphase + 1;
    if (v.repeatphase == phase_no) {
        v.repeatanswer = word::no;
        m_.led("       REPEAT CHANCE     NO");
    } else {
        v.repeatanswer = word::yes;
        m_.led("YES    REPEAT CHANCE");
    }
}

void RepeatChance::result(bool yes) {
    MainBoard& b = m_.main;
    const std::string& f = m_.state.current_feature;
    if (f == feature_name::jackpot && yes && b.v.credits >= cash::stake) {
        m_.play_sound("lucky2.wav");
        m_.accounts->take_repeat_stake();
        m_.accounts->award(jackpot);
        m_.play->pay_win(); // its end offers the chance again
        ++b.v.jackpotrepeats;
    } else if (f == feature_name::winstreak && yes) {
        start_win_streak();
    } else {
        end_with_no();
    }
    m_.loop.pause_one_second();
    b.v.repeatpressed = false;
}

void RepeatChance::end_with_no() {
    MainBoard& b = m_.main;
    m_.play_sound("badhold.wav");
    m_.show_money_line();
    b.stopper.disable();
    b.start.enable();
    b.v.jackpotrepeats = 0;
}

void RepeatChance::start_win_streak() {
    m_.win_streak->spin_again();
}

} // namespace lodestone
