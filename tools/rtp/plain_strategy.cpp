// plain: start and nothing else; every win collected at once (on the board game, the
// cash ladder at its first offer).
#include "strategies.hpp"

namespace lodestone::rtp {

void PlainStrategy::act(Table& t) {
    if (t.hilo() && press_in_time(t, "feature", "collect", 100, 400)) return;
    if (t.board_game() && press_in_time(t, "feature", "cashbutton", 100, 400)) return;
    if (keep_playing(t)) return;
    if (t.feature_open() && press_in_time(t, "feature", "collect", 100, 400)) return;
    poke_unknown(t);
}

} // namespace lodestone::rtp
