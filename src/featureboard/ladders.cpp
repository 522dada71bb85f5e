#include "featureboard/ladders.hpp"

#include <algorithm>
#include <array>

#include "featureboard/board_buttons.hpp"
#include "featureboard/feature_board.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {

namespace {
constexpr Ladder all_ladders[] = {Ladder::cash, Ladder::shots, Ladder::features};
} // namespace

// One ladder's add: its timer, its variables, the two ladders whose jackpot stops it, and
// whether the board's four buttons come back when it is done.
struct Ladders::AddRow {
    Ladder ladder;
    const char* timer;
    int FeatureBoardVars::*position;
    int FeatureBoardVars::*pointer;
    int FeatureBoardVars::*to_add;
    Ladder other1, other2;
    bool enable_buttons; // the walk waits for the cash and feature adds, not for the shots
};

namespace {
using V = FeatureBoardVars;
// clang-format off
const std::array<Ladders::AddRow, 3> add_rows{{
    // ladder           timer         position         pointer             to add             other two ladders                 buttons
    {Ladder::cash,     "cashadd",    &V::cashrung,    &V::cashpointer,    &V::cashtoadd,     Ladder::features, Ladder::shots,  true},
    {Ladder::shots,    "shotadd",    &V::shotrung,    &V::shotpointer,    &V::shotstoadd,    Ladder::features, Ladder::cash,   false},
    {Ladder::features, "featureadd", &V::featurerung, &V::featurepointer, &V::featurestoadd, Ladder::shots,    Ladder::cash,   true},
}};
// clang-format on

const Ladders::AddRow& add_row(Ladder ladder) {
    return *std::find_if(add_rows.begin(), add_rows.end(),
                         [ladder](const Ladders::AddRow& row) { return row.ladder == ladder; });
}

int V::*position_of(Ladder ladder) {
    return add_row(ladder).position;
}
} // namespace

Ladders::Ladders(Machine& m) : m_(m), b_(m.feature), cashwin_effect_(b_.timer("cashwin_effect")) {
    for (const AddRow& row : add_rows)
        m_.loop.set_handler(add_timer(row), [this, &row] { add_tick(row); });
    m_.loop.set_handler(cashwin_effect_, [this] { climb_tick(); });
}

// --- Display ---

void Ladders::light(Ladder ladder, int rung) {
    const LadderLook& look = ladder_look(ladder);
    Element& box = b_.box(ladder, rung);
    box.set_backcolor(look.lit_back);
    box.set_forecolor(look.lit_text);
}

void Ladders::unlight(Ladder ladder, int rung) {
    const LadderLook& look = ladder_look(ladder);
    Element& box = b_.box(ladder, rung);
    box.set_backcolor(look.unlit_back);
    box.set_forecolor(look.unlit_text);
}

void Ladders::cash_off() {
    for (int r = bottom_rung; r <= top_rung; ++r)
        unlight(Ladder::cash, r);
    b_.losegamble.set_visible(false);
}

void Ladders::shots_off() {
    for (int r = bottom_rung; r <= top_rung; ++r)
        unlight(Ladder::shots, r);
}

void Ladders::features_off() {
    for (int r = bottom_rung; r <= top_rung; ++r)
        unlight(Ladder::features, r);
}

void Ladders::cash_all_on() {
    for (int r = bottom_rung; r <= top_rung; ++r)
        light(Ladder::cash, r);
}

void Ladders::ladders_all_on() {
    for (Ladder ladder : all_ladders)
        for (int r = bottom_rung; r <= top_rung; ++r)
            light(ladder, r);
}

void Ladders::cash_stack() {
    for (int r = bottom_rung; r <= std::min(b_.v.cashrung, top_rung); ++r)
        light(Ladder::cash, r);
}

void Ladders::shots_stack() {
    shots_off();
    for (int r = bottom_rung; r <= std::min(b_.v.shotrung, top_rung); ++r)
        light(Ladder::shots, r);
}

void Ladders::feature_rung_on() {
    const int r = b_.v.featurerung;
    if (r >= bottom_rung && r < top_rung) light(Ladder::features, r);
}

void Ladders::cash_for_win() {
    // 15 (the jackpot) and amounts that are no rung's value light nothing.
    if (const int r = cash_rung_for(m_.state.win_amount); r != 0) {
        b_.v.cashrung = r;
        light(Ladder::cash, r);
    }
}

void Ladders::grey_cash_rung(int rung) {
    if (rung >= bottom_rung && rung <= top_rung) b_.box(Ladder::cash, rung).disable();
}

void Ladders::squares_on() {
    for (int i = 1; i <= square_count; ++i)
        b_.square[i]->light();
}

void Ladders::squares_off() {
    for (int i = 1; i <= square_count; ++i)
        b_.square[i]->darken();
}

// --- Adding rungs ---

TimerId Ladders::add_timer(const AddRow& row) const {
    return b_.timer(row.timer);
}

void Ladders::add_cash(int n) {
    add(add_row(Ladder::cash), n);
}

void Ladders::add_shots(int n) {
    add(add_row(Ladder::shots), n);
}

void Ladders::add_features(int n) {
    add(add_row(Ladder::features), n);
}

bool Ladders::adding() const {
    for (const AddRow& row : add_rows)
        if (m_.loop.running(add_timer(row))) return true;
    return false;
}

void Ladders::add(const AddRow& row, int n) {
    b_.v.*row.pointer = top_rung;
    b_.v.*row.to_add = n;
    m_.loop.start(add_timer(row));
}

void Ladders::add_tick(const AddRow& row) {
    const TimerId timer = add_timer(row);
    FeatureBoardVars& v = b_.v;
    // Another ladder at the Jackpot: a jackpot is under way and this add is dropped.
    if (v.*position_of(row.other1) == top_rung || v.*position_of(row.other2) == top_rung) {
        m_.loop.stop(timer);
        return;
    }
    int& position = v.*row.position;
    int& p = v.*row.pointer;
    int& to_add = v.*row.to_add;
    if (to_add <= 0) {
        // The add is done, one tick after its last step.
        b_.displayline.set_caption("    CONTINUE OR COLLECT");
        m_.loop.stop(timer);
        p = 0;
        // Only the last add still running gives the buttons back, so no throw or award
        // can start while a ladder is still climbing.
        if (row.enable_buttons || buttons_owed) {
            buttons_owed = adding();
            if (!buttons_owed) free_the_buttons(b_);
        }
        return;
    }
    if (p >= top_rung) {
        light(row.ladder, top_rung);
        m_.play_sound("add.wav");
        if (position == top_rung - 1) {
            position = top_rung;
            to_add = 0;
            p = 0;
            m_.loop.stop(timer);
            jackpot_repeater();
        } else {
            p = top_rung - 1;
        }
    } else if (p >= 2) {
        unlight(row.ladder, p + 1);
        light(row.ladder, p);
        if (p == position + 1) {
            position = p;
            --to_add;
            p = top_rung;
        } else {
            --p;
        }
    } else {
        // Only a ladder below rung 1 (before the board's first opening) falls this far.
        if (p == 1) unlight(row.ladder, 2);
        light(row.ladder, 1);
        position = std::max(position, 1);
        --to_add;
        p = top_rung;
    }
}

// --- The cash climb ---

void Ladders::climb_cash() {
    call(hand_offs.stop_win_timer);
    // An amount that is no rung's value has no rung to climb from or to stop on: it is not
    // gambled, and the climb does not start.
    const int from = cash_rung_for(m_.state.win_amount);
    if (from == 0) return;
    b_.v.climbstep = from;
    m_.loop.start(cashwin_effect_);
}

void Ladders::climb_tick() {
    int& step = b_.v.climbstep;
    const float win = m_.state.win_amount;
    if (step >= 1 && step <= 9) {
        // The light climbs from the rung above the old win to the Jackpot box.
        light(Ladder::cash, step + 1);
        ++step;
    } else if (step == 10) {
        if (win == cash_value(top_rung - 1)) {
            // A won gamble at 8.00 is the jackpot.
            call(hand_offs.stop_win_timer);
            call(hand_offs.stop_gambletimer);
            m_.loop.stop(cashwin_effect_);
            jackpot_repeater();
            return;
        }
        ++step;
    } else if (step >= 11 && step <= 18) {
        // The light falls back from the top and stops on the rung above the old win.
        unlight(Ladder::cash, 21 - step);
        const int old_rung = 19 - step;
        if (win == cash_value(old_rung)) {
            unlight(Ladder::cash, old_rung);
            m_.accounts->award(cash_value(old_rung + 1));
            call(hand_offs.resume_gamble);
            b_.displayline.set_caption("");
            m_.loop.stop(cashwin_effect_);
            return;
        }
        ++step;
    } else {
        // A step no climb reaches (the win changed under it): the climb ends here.
        m_.loop.stop(cashwin_effect_);
    }
}

// --- The jackpot ---

void Ladders::jackpot_repeater() {
    call(hand_offs.stop_gamble_timers);
    // Nothing may act on the board once the jackpot is under way: the climb stops and
    // every button that could take the win another way is taken away.
    m_.loop.stop(cashwin_effect_);
    m_.loop.stop(b_.timer("exchange_effect"));
    buttons_owed = false;
    features_off();
    cash_off();
    shots_off();
    squares_off();
    darken_the_buttons(b_);
    for (Element* button : {&b_.hibutton, &b_.lobutton, &b_.collect, &b_.exchangebutton})
        button->disable();
    m_.state.current_feature = feature_name::jackpot;
    b_.displayline.set_caption("    * JACKPOT REPEATER *");
    m_.accounts->award(cash_value(top_rung));
    if (m_.state.sound == word::on) {
        m_.platform.music_command("stop mid1");
        m_.play_sound("jackpot.wav");
    }
    call(hand_offs.start_jackpot_chase);
}

} // namespace lodestone
