#include "featureboard/game_over.hpp"

#include <array>

#include "machine/machine.hpp"

namespace lodestone {
namespace {
// clang-format off
constexpr std::array<const char*, 5> game_over_sounds{
    "gameover.wav",  // draw 1
    "gameover1.wav", // draw 2
    "gameover2.wav", // draw 3
    "gameover3.wav", // draw 4
    "gameover4.wav", // draw 5
};
// clang-format on
} // namespace

void game_over_sound(Machine& m) {
    const int n = m.draw(static_cast<int>(game_over_sounds.size()));
    m.play_sound(game_over_sounds[static_cast<std::size_t>(n - 1)]);
}

} // namespace lodestone
