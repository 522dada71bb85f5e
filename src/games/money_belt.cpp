#include "games/money_belt.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/money.hpp"
#include "featureboard/board_buttons.hpp"
#include "featureboard/board_end.hpp"
#include "featureboard/feature_board.hpp"
#include "games/belts.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// What beltstate means.
enum BeltState {
    introduction_state,
    scrolling_state,
    stopping_state,
    aligning_state,
    result_state
};

// The introduction by beltstep.
enum class IntroStep { title, get_ready, blank, draw_belt };
struct IntroRow {
    int step;
    IntroStep action;
};
// clang-format off
constexpr std::array<IntroRow, 12> introduction_steps{{
    {1,  IntroStep::title},     // TAKEN MONEY BELT or SUPER MONEY BELT
    {10, IntroStep::get_ready},
    {11, IntroStep::blank},
    {12, IntroStep::get_ready},
    {13, IntroStep::blank},
    {14, IntroStep::get_ready},
    {15, IntroStep::blank},
    {16, IntroStep::get_ready},
    {17, IntroStep::blank},
    {18, IntroStep::get_ready},
    {19, IntroStep::blank},
    {20, IntroStep::draw_belt}, // the belt drawn and shown, the stop offered
}};
// clang-format on

// The result by beltstep: the sum line stays until EQUALS, then the win blinks.
enum class ResultStep { equals, win, blank, end };
struct ResultRow {
    int step;
    ResultStep action;
    const char* sound;
};
// clang-format off
constexpr std::array<ResultRow, 13> result_steps{{
    {5,  ResultStep::equals, nullptr},
    {10, ResultStep::win,    "win.wav"},
    {11, ResultStep::blank,  nullptr},
    {12, ResultStep::win,    nullptr},
    {13, ResultStep::blank,  nullptr},
    {14, ResultStep::win,    nullptr},
    {15, ResultStep::blank,  nullptr},
    {16, ResultStep::win,    nullptr},
    {17, ResultStep::blank,  nullptr},
    {18, ResultStep::win,    nullptr},
    {19, ResultStep::blank,  nullptr},
    {20, ResultStep::win,    nullptr},
    {21, ResultStep::end,    nullptr}, // the exit pays the sum
}};
// clang-format on

// The scroll's own sounds, and the step where the belt has run out.
constexpr int scroll_sound_steps[] = {98, 196};
constexpr int belt_run_out_step = 221;

} // namespace

MoneyBelt::MoneyBelt(Machine& m)
    : m_(m), b_(m.feature), moneybelttimer_(b_.timer("moneybelttimer")) {
    m_.loop.set_handler(moneybelttimer_, [this] { tick(); });
}

bool MoneyBelt::running() const {
    return m_.loop.running(moneybelttimer_);
}

void MoneyBelt::start(bool super) {
    m_.state.current_feature = super ? feature_name::supermoneybelt : feature_name::moneybelt;
    // Each belt starts from its introduction; nothing but the stop is offered until the
    // exit, and the stop only once the belt scrolls.
    b_.v.beltstate = introduction_state;
    b_.v.beltstep = 0;
    b_.stopfeature.disable();
    take_the_buttons(b_);
    m_.loop.start(moneybelttimer_);
}

void MoneyBelt::tick() {
    // A ladder's add can still reach the Jackpot while the belt runs: the jackpot then has
    // the board, and the belt ends where it stands.
    if (jackpot_has_the_board(m_, {moneybelttimer_})) {
        b_.v.beltstate = introduction_state;
        b_.v.beltstep = 0;
        return;
    }
    switch (b_.v.beltstate) {
    case introduction_state:
        introduction();
        break;
    case scrolling_state:
        scrolling();
        break;
    case stopping_state:
        stopping();
        break;
    case aligning_state:
        aligning();
        break;
    case result_state:
        result();
        break;
    default:
        // A state no belt reaches: the belt ends with what the board holds.
        b_.v.beltstate = introduction_state;
        b_.v.beltstep = 0;
        m_.loop.stop(moneybelttimer_);
        start_board_exit(m_);
        break;
    }
}

void MoneyBelt::introduction() {
    FeatureBoardVars& v = b_.v;
    // A count past the last step draws the belt at once rather than count on for ever.
    const int step = std::min(v.beltstep, introduction_steps.back().step);
    for (const IntroRow& row : introduction_steps) {
        if (row.step != step) continue;
        switch (row.action) {
        case IntroStep::title:
            b_.displayline.set_caption(m_.state.current_feature == feature_name::moneybelt
                                           ? "    * TAKEN MONEY BELT *"
                                           : "    * SUPER MONEY BELT *");
            break;
        case IntroStep::get_ready:
            b_.displayline.set_caption("       * GET READY *");
            break;
        case IntroStep::blank:
            b_.displayline.set_caption("");
            break;
        case IntroStep::draw_belt: {
            const bool super = m_.state.current_feature != feature_name::moneybelt;
            v.belt = belt_text(belt_for(super, m_.draw(belts_per_prize)));
            // The new belt shows at once, so a stop straight away reads this belt and
            // not the last one. The count starts again at 1: the scroll lasts 221 ticks.
            v.beltshown = v.belt;
            b_.displayline.set_caption(v.beltshown.substr(0, shown_width));
            v.beltstep = 1;
            v.beltstate = scrolling_state;
            b_.stopfeature.enable();
            if (m_.state.sound == word::on) {
                m_.platform.music_command("stop mid1");
                m_.play_sound("fastcash.wav");
            }
            return;
        }
        }
    }
    ++v.beltstep;
}

void MoneyBelt::scroll() {
    FeatureBoardVars& v = b_.v;
    const std::size_t from =
        std::min(static_cast<std::size_t>(std::max(v.beltstep, 0)), v.belt.size());
    v.beltshown = v.belt.substr(from);
    b_.displayline.set_caption(v.beltshown.substr(0, shown_width));
    ++v.beltstep;
}

void MoneyBelt::scrolling() {
    FeatureBoardVars& v = b_.v;
    const int step = v.beltstep;
    for (int sound_step : scroll_sound_steps)
        if (step == sound_step) m_.play_sound("fastcash.wav");
    if (step >= belt_run_out_step) {
        // The belt has run out: it stops by itself on its last three values.
        b_.stopfeature.disable();
        v.beltstate = stopping_state;
        m_.play_sound("collect.wav");
    }
    scroll();
}

void MoneyBelt::stop_press() {
    if (b_.v.beltstate != scrolling_state) return;
    b_.stopfeature.disable();
    m_.state.current_feature = feature_name::moneybelt;
    b_.v.beltstate = stopping_state;
    m_.play_sound("collect.wav");
}

void MoneyBelt::stopping() {
    FeatureBoardVars& v = b_.v;
    // A value half off the left edge scrolls away; the line then starts with a gap.
    if (!v.beltshown.starts_with("  ") && v.beltstep < static_cast<int>(v.belt.size())) {
        scroll();
        return;
    }
    v.beltstate = aligning_state;
}

void MoneyBelt::aligning() {
    FeatureBoardVars& v = b_.v;
    // The gap scrolls on until the third character is the first digit of a value; a belt
    // scrolled to its end reads what is left.
    if (v.beltshown.size() > 2 && v.beltshown[2] == ' ' &&
        v.beltstep < static_cast<int>(v.belt.size())) {
        scroll();
        return;
    }
    const BeltReading r = read_belt(v.beltshown);
    v.beltvalue1 = r.value1;
    v.beltvalue2 = r.value2;
    v.beltvalue3 = r.value3;
    b_.displayline.set_caption("   " + format_fixed(v.beltvalue1) + "  +  " +
                               format_fixed(v.beltvalue2) + "  +  " + format_fixed(v.beltvalue3));
    m_.accounts->award(v.beltvalue1 + v.beltvalue2 + v.beltvalue3);
    v.beltvalue1 = v.beltvalue2 = v.beltvalue3 = 0;
    v.beltstep = 0;
    v.beltstate = result_state;
}

void MoneyBelt::result() {
    FeatureBoardVars& v = b_.v;
    const int step = std::min(v.beltstep, result_steps.back().step);
    for (const ResultRow& row : result_steps) {
        if (row.step != step) continue;
        switch (row.action) {
        case ResultStep::equals:
            b_.displayline.set_caption("           EQUALS");
            break;
        case ResultStep::win:
            b_.displayline.set_caption("           " + format_fixed(m_.state.win_amount));
            break;
        case ResultStep::blank:
            b_.displayline.set_caption("");
            break;
        case ResultStep::end:
            v.beltstate = introduction_state;
            v.beltstep = 0;
            m_.loop.stop(moneybelttimer_);
            start_board_exit(m_);
            return;
        }
        if (row.sound) m_.play_sound(row.sound);
    }
    ++v.beltstep;
}

} // namespace lodestone
