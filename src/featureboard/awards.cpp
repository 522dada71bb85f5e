/*
 * Turns a press on one of the three ladder buttons into its award. Each press handler checks that
 * its button is still enabled, takes the other play buttons away, lights its own, turns the other
 * ladders off and calls its award. Cash pays and starts the board's exit, a feature rung launches
 * what feature_prizes names for it, and shots starts the shots game.
 */
#include "featureboard/awards.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "featureboard/board_buttons.hpp"
#include "featureboard/board_end.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_keys.hpp"
#include "featureboard/feature_launch.hpp"
#include "featureboard/ladders.hpp"
#include "games/money_belt.hpp"
#include "games/shots.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

using L = Awards::Launch;
// The feature ladder's prizes, rung 1 at the bottom. The two money belts name their game
// in current_feature as they start it.
// clang-format off
constexpr std::array<Awards::FeaturePrize, top_rung> feature_prizes{{
    {1,  "Seven Spinner", "start_sevenspinner", L::game},
    {2,  "Money Belt",    "moneybelttimer",     L::money_belt},  // current_feature "moneybelt"
    {3,  "Fast Cash",     "start_fastcash",     L::game},
    {4,  "Reel Skill",    "start_reelskill",    L::game},
    {5,  "Pick a Win",    "start_pickawin",     L::game},
    {6,  "Scary Spins",   "start_winspins",     L::game},
    {7,  "Super Money",   "moneybelttimer",     L::super_money}, // current_feature "supermoneybelt"
    {8,  "Win Streak",    "start_winstreak",    L::game},
    {9,  "Lets Spin",     "start_letsspin",     L::game},
    {10, "Jackpot",       "",                   L::jackpot},
}};
// clang-format on

} // namespace

// The launch check runs at construction, so feature_launch must already hold every plain game's
// launch timer when Awards is built; the money belts and the Jackpot are not checked because they
// never use launch_timer.
Awards::Awards(Machine& m) : m_(m), b_(m.feature) {
    m.feature_keys->on_press(b_.cashbutton, [this] { cash_press(); });
    m.feature_keys->on_press(b_.featurebutton, [this] { feature_press(); });
    m.feature_keys->on_press(b_.shotbutton, [this] { shot_press(); });
    // Every game rung must have its launch: a rung that launched nothing would leave the
    // board with no button to press.
    for (const FeaturePrize& prize : feature_prizes)
        if (prize.launch == L::game && !m.feature_launch->has(prize.launch_timer))
            throw std::logic_error(std::string("feature rung ") + prize.prize + " has no launch");
}

void Awards::cash_press() {
    // Once the award has begun, the button is disabled, so this check makes a repeated press do
    // nothing.
    if (!b_.cashbutton.enabled()) return;
    disable_and_darken({&b_.startbutton, &b_.featurebutton, &b_.shotbutton});
    b_.cashbutton.disable();
    b_.cashbutton.light();
    m_.ladders->features_off();
    m_.ladders->shots_off();
    award_cash();
}

void Awards::award_cash() {
    m_.play_sound("select.wav");
    pay_cash_ladder();
}

void Awards::pay_cash_ladder() {
    for (Element* button : {&b_.startbutton, &b_.stopfeature, &b_.collect})
        button->disable();
    // Clamping moves a cashrung outside the ladder onto its nearest end rung before cash_value
    // reads it.
    const int rung = std::clamp(b_.v.cashrung, bottom_rung, top_rung);
    m_.accounts->award(cash_value(rung));
    start_board_exit(m_);
}

void Awards::feature_press() {
    if (!b_.featurebutton.enabled()) return;
    b_.featurebutton.disable();
    b_.featurebutton.light();
    disable_and_darken({&b_.cashbutton, &b_.shotbutton, &b_.startbutton});
    m_.play_sound("select.wav");
    // Every ladder goes off before the feature rung alone is lit again, so only that rung shows
    // while the prize starts.
    m_.ladders->cash_off();
    m_.ladders->shots_off();
    m_.ladders->features_off();
    m_.ladders->feature_rung_on();
    award_feature();
}

void Awards::award_feature() {
    m_.play_sound("select.wav");
    const int rung = std::clamp(b_.v.featurerung, bottom_rung, top_rung);
    // Rung 1 sits at index 0, so the clamped rung minus one picks the row: featurerung 7 picks
    // Super Money and starts the money belt in its super form.
    const FeaturePrize& prize = feature_prizes[static_cast<std::size_t>(rung - 1)];
    // The stop is offered by the game itself once it waits for a press.
    b_.stopfeature.disable();
    // Only plain games go through feature_launch; the Jackpot and both money belts have their own
    // starts.
    if (prize.launch == L::jackpot)
        m_.ladders->jackpot_repeater();
    else if (prize.launch == L::money_belt || prize.launch == L::super_money)
        m_.money_belt->start(prize.launch == L::super_money);
    else
        m_.feature_launch->start(prize.launch_timer);
}

void Awards::shot_press() {
    if (!b_.shotbutton.enabled()) return;
    disable_and_darken({&b_.startbutton, &b_.featurebutton, &b_.cashbutton});
    b_.shotbutton.disable();
    b_.shotbutton.light();
    m_.play_sound("select.wav");
    b_.displayline.set_caption("      SHOTS COLLECTED");
    m_.ladders->features_off();
    m_.ladders->cash_off();
    award_shots();
}

void Awards::award_shots() {
    // current_feature is set before the shots game starts, so it already reads shots while that
    // game runs.
    m_.state.current_feature = feature_name::shots;
    b_.stopfeature.disable();
    m_.ladders->cash_off();
    // Start gives its place to the stop, which stays disabled until the shots game offers it.
    b_.startbutton.set_visible(false);
    b_.stopfeature.set_visible(true);
    // The shots game offers collect itself when it has an offer standing.
    b_.collect.disable();
    b_.collect.set_visible(true);
    m_.shots->start();
}

} // namespace lodestone
