#include "featureboard/game_over.hpp"

#include <array>

#include "machine/machine.hpp"

namespace lodestone {

void game_over_sound(Machine& m) {
    static constexpr std::array<const char*, 5> sounds{
        "gameover.wav", "gameover1.wav", "gameover2.wav", "gameover3.wav", "gameover4.wav"};
    m.play_sound(sounds[static_cast<std::size_t>(m.draw(5) - 1)]);
}

} // namespace lodestone
