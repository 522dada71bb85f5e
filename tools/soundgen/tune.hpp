// The feature board's tune, music.mid: a bouncy pub-machine march in C major.
#pragma once

#include "midi_file.hpp"

namespace lodestone::soundgen {

// Melody (square lead), bass (synth bass) and drums (channel 10), about 47 seconds.
MidiSong make_tune();

} // namespace lodestone::soundgen
