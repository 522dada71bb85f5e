#include "games/game_stops.hpp"

#include <array>
#include <string>

#include "featureboard/feature_board.hpp"
#include "featureboard/feature_keys.hpp"
#include "games/fast_cash.hpp"
#include "games/money_belt.hpp"
#include "games/shots.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {

struct GameStops::Row {
    const char* feature;
    void (*action)(Machine&);
};

namespace {
// clang-format off
const std::array<GameStops::Row, 4> rows{{
    {feature_name::shots,          [](Machine& m) { m.shots->stop_press(); }},      // a shot, or the offer refused
    {feature_name::fastcash,       [](Machine& m) { m.fast_cash->stop_press(); }},  // the lamp stops
    {feature_name::moneybelt,      [](Machine& m) { m.money_belt->stop_press(); }}, // the belt stops
    {feature_name::supermoneybelt, [](Machine& m) { m.money_belt->stop_press(); }},
}};
// clang-format on
} // namespace

GameStops::GameStops(Machine& m) : m_(m) {
    m.feature_keys->on_press(m.feature.stopfeature, [this] { press(); });
}

void GameStops::press() {
    if (!m_.feature.stopfeature.enabled()) return;
    m_.play_sound("select.wav");
    // The game running when the press came, and only that one: a stop action that changes
    // current_feature does not pass the press on.
    const std::string feature = m_.state.current_feature;
    for (const Row& row : rows)
        if (feature == row.feature) {
            row.action(m_);
            return;
        }
}

} // namespace lodestone
