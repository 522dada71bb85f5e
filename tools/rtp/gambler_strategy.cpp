// gambler: every win on the feature board is gambled on the dice, hi on 1..3 and lo on
// 4..6, until it stands at the chosen rung or above; then it is collected.
#include "strategies.hpp"

#include <algorithm>

#include "cash_ladder.hpp"

namespace lodestone::rtp {

void GamblerStrategy::act(Table& t) {
    if (t.hilo()) {
        const float standing = std::max(t.win(), cash_value(t.rung(Ladder::cash)));
        if (standing >= gamble_to_ || standing >= 15.0f) {
            if (press_in_time(t, "feature", "collect", 100, 400)) return;
        } else {
            const char* guess = t.dice() <= 3 ? "hibutton" : "lobutton";
            if (press_in_time(t, "feature", guess, 300, 900)) return;
        }
    }
    if (t.board_game() && press_in_time(t, "feature", "cashbutton", 100, 400)) return;
    if (keep_playing(t)) return;
    if (t.feature_open() && press_in_time(t, "feature", "collect", 100, 400)) return;
    poke_unknown(t);
}

} // namespace lodestone::rtp
