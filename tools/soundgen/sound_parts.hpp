// Composite noises of the machine built from the generators: coins, clunks, buzzers, claps.
#pragma once

#include "sound.hpp"

#include <string_view>

namespace lodestone::soundgen {

// Frequency of a named note, "A4" -> 440.
double hz(std::string_view note);

// A coin dropping on the metal tray: a bright ping and three quicker, quieter bounces.
Sound coin_drop();
// One short metallic coin ping at `freq` Hz.
Sound coin_ping(double freq, double amp = 1.0);
// A reel's brake catching: low thump, a rattle of noise and a faint metal ring.
Sound clunk();
// A harsh two-oscillator buzz at `freq` Hz.
Sound buzzer(double freq, double seconds);
// A cash register: the drawer's rattle and a bright bell pair.
Sound kaching();
// A snare-like roll, growing louder, `seconds` long.
Sound drum_roll(double seconds);
// A crash cymbal hit.
Sound crash(double amp = 1.0);
// Ice cracking: a dense crackle of sharp ticks over a low groan.
Sound crackle(double seconds);
// A motor whirring up to speed and a ratchet clicking over it.
Sound whirr(double seconds);
// A crowd clapping: `claps` single claps spread over `seconds`, swelling then dying away.
Sound applause(double seconds, int claps);
// A cascade of coins pouring into the tray.
Sound coin_shower(double seconds, int coins);
// A gun's bang.
Sound bang();

} // namespace lodestone::soundgen
