/*
 * Plays one of five game-over sounds at random, lets a held extra life rescue a lost game, or
 * books the lost stake and then starts the board's exit.
 */
#include "featureboard/game_over.hpp"

#include <array>

#include "featureboard/board_end.hpp"
#include "featureboard/extra_life.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {

void game_over_sound(Machine& m) {
    static constexpr std::array<const char*, 5> sounds{
        "gameover.wav", "gameover1.wav", "gameover2.wav", "gameover3.wav", "gameover4.wav"};
    // The index is draw(5) minus one, so a draw of 1 picks gameover.wav and a draw of 5 picks
    // gameover4.wav.
    m.play_sound(sounds[static_cast<std::size_t>(m.draw(5) - 1)]);
}

bool rescued_by_extra_life(Machine& m, bool clears_feature) {
    if (!m.extra_life->held()) return false;
    if (clears_feature) m.state.current_feature = feature_name::nothing;
    m.extra_life->start_rescue();
    return true;
}

void lose_the_board(Machine& m) {
    m.accounts->lose_gamble();
    start_board_exit(m);
}

} // namespace lodestone
