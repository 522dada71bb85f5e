#include "featureboard/stop_feature.hpp"

#include <stdexcept>
#include <string>

#include "featureboard/feature_board.hpp"
#include "featureboard/feature_keys.hpp"
#include "games/fast_cash.hpp"
#include "games/money_belt.hpp"
#include "games/mystery_panel.hpp"
#include "games/pick_a_prize.hpp"
#include "games/random_stop.hpp"
#include "games/shots.hpp"
#include "games/skill_stop.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// One row per game the stop button serves. The own-press cases come first (pick a prize,
// random stop, skill stop, the shots game); then the chained ones in their order (the
// mystery panel's fate, the thin-ice answer, fast cash, the money belts). Each game adds
// its row as it comes onto the machine.
// clang-format off
const std::vector<StopFeatureCase> cases{
    // game            current_feature                also named                    chained  press
    {"pick a prize",    feature_name::pickaladder,     nullptr,                      false, [](Machine& m) { m.pick_a_prize->stop_press(); }},
    {"random stop",     feature_name::randomstop,      nullptr,                      false, [](Machine& m) { m.random_stop->stop_press(); }},
    {"skill stop",      feature_name::skillstop,       nullptr,                      false, [](Machine& m) { m.skill_stop->stop_press(); }},
    {"shots",           feature_name::shots,           nullptr,                      false, [](Machine& m) { m.shots->stop_press(); }},      // a shot, or the offer refused
    {"mystery panel",   feature_name::electricshock,   nullptr,                      true,  [](Machine& m) { m.mystery_panel->stop_press(); }},
    {"thin-ice answer", feature_name::thin_ice,        nullptr,                      true,  [](Machine& m) { m.mystery_panel->thin_ice_press(); }},
    {"fast cash",       feature_name::fastcash,        nullptr,                      true,  [](Machine& m) { m.fast_cash->stop_press(); }},  // the lamp stops
    {"the money belts", feature_name::moneybelt,       feature_name::supermoneybelt, true,  [](Machine& m) { m.money_belt->stop_press(); }}, // the belt stops
};
// clang-format on

} // namespace

const std::vector<StopFeatureCase>& stop_feature_cases() {
    return cases;
}

StopFeature::StopFeature(Machine& m, const std::vector<StopFeatureCase>& table)
    : m_(m), cases_(table) {
    for (const StopFeatureCase& row : cases_)
        if (!row.press)
            throw std::logic_error(std::string("stop feature case ") + row.game + " does nothing");
    m_.feature_keys->on_press(m_.feature.stopfeature, [this] { press(); });
}

bool StopFeature::serves(const StopFeatureCase& row) const {
    const std::string& now = m_.state.current_feature;
    return now == row.named || (row.also_named && now == row.also_named);
}

bool StopFeature::press() {
    if (!m_.feature.stopfeature.enabled()) return false;
    m_.play_sound("select.wav");
    for (const StopFeatureCase& row : cases_)
        if (!row.chained && serves(row)) {
            row.press(m_);
            return true;
        }
    bool served = false;
    for (const StopFeatureCase& row : cases_)
        if (row.chained && serves(row)) {
            row.press(m_);
            served = true;
        }
    return served;
}

} // namespace lodestone
