// The feature board's tune, music.mid: a bouncy pub-machine march in C major.
#pragma once

#include "midi_file.h"

namespace soundgen {

// Melody (square lead), bass (synth bass) and drums (channel 10), about 47 seconds.
MidiSong make_tune();

} // namespace soundgen
