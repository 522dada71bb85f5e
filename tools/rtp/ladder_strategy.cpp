// ladder: on the board game, takes the ladder worth the most by its own running estimate
// of what each ladder and rung has paid so far; cash is worth what its rung says, and a
// feature or shots rung not yet tried is taken at the cash value of the same rung, so each
// gets tried. Wins to gamble are collected at once.
#include "strategies.hpp"

#include <array>

#include "cash_ladder.hpp"

namespace lodestone::rtp {
namespace {

struct LadderButton {
    Ladder ladder;
    const char* button;
};
// clang-format off
const std::array<LadderButton, 3> ladder_buttons{{
    {Ladder::cash,     "cashbutton"},
    {Ladder::features, "featurebutton"},
    {Ladder::shots,    "shotbutton"},
}};
// clang-format on

} // namespace

double LadderStrategy::estimate(Ladder ladder, int rung, bool& tried) const {
    tried = true;
    if (ladder == Ladder::cash) return cash_value(rung);
    const auto it = paid_.find({static_cast<int>(ladder), rung});
    if (it == paid_.end() || it->second.second == 0) {
        tried = false;
        return cash_value(rung);
    }
    return it->second.first / static_cast<double>(it->second.second);
}

void LadderStrategy::ladder_outcome(const LadderChoice& choice, double money) {
    auto& [sum, count] = paid_[{static_cast<int>(choice.ladder), choice.rung}];
    sum += money;
    ++count;
}

void LadderStrategy::act(Table& t) {
    // What the last ladder came to, once its games are over and a play could start again.
    if (taken_ && !t.feature_open() && t.offered("main", "start") && t.win() < 0.2f) {
        ladder_outcome(*taken_, static_cast<double>(t.bank() + t.credits() - held_at_take_));
        taken_.reset();
    }
    if (t.hilo() && press_in_time(t, "feature", "collect", 100, 400)) return;
    if (t.board_game()) {
        const LadderButton* best = nullptr;
        double best_value = -1;
        bool best_tried = true;
        int best_rung = 0;
        for (const LadderButton& b : ladder_buttons) {
            if (!t.offered("feature", b.button)) continue;
            const int rung = t.rung(b.ladder);
            bool tried = true;
            const double value = estimate(b.ladder, rung, tried);
            if (value > best_value || (value == best_value && best_tried && !tried)) {
                best = &b;
                best_value = value;
                best_tried = tried;
                best_rung = rung;
            }
        }
        if (best && press_in_time(t, "feature", best->button, 300, 900)) {
            if (t.pressed()) {
                taken_ = LadderChoice{best->ladder, best_rung};
                held_at_take_ = t.bank() + t.credits();
            }
            return;
        }
    }
    if (keep_playing(t)) return;
    if (t.feature_open() && press_in_time(t, "feature", "collect", 100, 400)) return;
    poke_unknown(t);
}

} // namespace lodestone::rtp
