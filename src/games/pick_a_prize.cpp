#include "games/pick_a_prize.hpp"

#include <algorithm>
#include <array>

#include "featureboard/awards.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// The ladders in the order they show, by `ladderpick`.
enum class Prize { features, cash, shots };
struct LadderRow {
    int pick;
    const char* led;
    Ladder ladder;
    Prize prize;
};
// clang-format off
constexpr std::array<LadderRow, 3> ladders{{
    {1, "        * FEATURES *", Ladder::features, Prize::features}, // the feature ladder's game
    {2, "          * CASH *",   Ladder::cash,     Prize::cash},     // the cash ladder's value
    {3, "         * SHOTS *",   Ladder::shots,    Prize::shots},    // the shots game
}};
// clang-format on

const LadderRow* row_of(int pick) {
    for (const LadderRow& row : ladders)
        if (row.pick == pick) return &row;
    return nullptr;
}

int next_pick(int pick) {
    return pick >= static_cast<int>(ladders.size()) ? 1 : pick + 1;
}

int previous_pick(int pick) {
    return pick <= 1 ? static_cast<int>(ladders.size()) : pick - 1;
}

} // namespace

PickAPrize::PickAPrize(Machine& m) : m_(m), b_(m.feature), pickaladder_(b_.timer("pickaladder")) {
    m_.loop.set_handler(pickaladder_, [this] { tick(); });
}

void PickAPrize::start() {
    m_.state.current_feature = feature_name::pickaladder;
    // The first pick a prize of the run starts on the feature ladder.
    if (row_of(b_.v.ladderpick) == nullptr) b_.v.ladderpick = 1;
    // The press is offered once a ladder shows.
    b_.stopfeature.set_visible(true);
    b_.stopfeature.disable();
    m_.loop.start(pickaladder_);
}

void PickAPrize::tick() {
    m_.play_sound("ping.wav");
    m_.ladders->features_off();
    m_.ladders->cash_off();
    m_.ladders->shots_off();
    int& pick = b_.v.ladderpick;
    const LadderRow* row = row_of(pick);
    if (row == nullptr) row = row_of(pick = 1);
    b_.displayline.set_caption(row->led);
    const int top = row->ladder == Ladder::features ? b_.v.featurerung
                    : row->ladder == Ladder::cash   ? b_.v.cashrung
                                                    : b_.v.shotrung;
    for (int rung = bottom_rung; rung <= std::min(top, top_rung); ++rung)
        m_.ladders->light(row->ladder, rung);
    pick = next_pick(pick);
    b_.stopfeature.enable();
}

void PickAPrize::stop_press() {
    // Only a ladder on show can be taken.
    if (!m_.loop.running(pickaladder_) || !b_.stopfeature.enabled()) return;
    const LadderRow* shown = row_of(previous_pick(b_.v.ladderpick));
    if (shown == nullptr) return;
    m_.loop.stop(pickaladder_);
    b_.stopfeature.disable();
    switch (shown->prize) {
    case Prize::features:
        m_.awards->award_feature();
        break;
    case Prize::cash:
        m_.awards->award_cash();
        break;
    case Prize::shots:
        m_.awards->award_shots();
        break;
    }
}

} // namespace lodestone
