// Tone, noise and melody generators: the raw material of every machine sound.
#pragma once

#include "sound.hpp"

#include <string_view>

namespace lodestone::soundgen {

enum class Instr {
    Sine,
    Square,   // 50% pulse, hollow and bright
    Pulse,    // 25% pulse, nasal arcade lead
    Triangle, // soft, flute-like
    Saw,      // buzzy
    Organ,    // a few drawbar harmonics
    Brass,    // saw through a filter that opens with the note: fanfares
    Chime,    // glockenspiel: harmonic partials, each dying faster than the last
    Bell,     // church-bell partials (hum, tierce, quint...), long ring
    Pluck,    // plucked string (Karplus-Strong)
};

// How a tone's loudness and pitch move over its life.
struct Shape {
    double attack = 0.005; // seconds of linear rise
    double decay = 0.0;    // time constant of the exponential fall; 0 holds the level
    double release = 0.02; // seconds of linear fall at the very end
    double vibrato = 0.0;  // depth in semitones of a 6 Hz pitch wobble, after the first 0.1 s
};

// The shape an instrument uses when none is given.
Shape default_shape(Instr instr);
// Whether the instrument dies away by itself (and so may ring past its step in a melody).
bool rings(Instr instr);

// A tone gliding exponentially from f0 to f1 Hz over `seconds`.
Sound glide(Instr instr, double f0, double f1, double seconds, Shape shape, double amp = 1.0);
Sound glide(Instr instr, double f0, double f1, double seconds, double amp = 1.0);
// A steady tone of the instrument's default shape.
Sound tone(Instr instr, double freq, double seconds, double amp = 1.0);

// Notes in the note-string format of notes.hpp, one step each `step` seconds. Sustained
// instruments sound for `gate` of each note's length; ringing ones ring on past it.
// `transpose` shifts every note by semitones.
Sound melody(Instr instr, std::string_view notes, double step, double gate = 0.85,
             int transpose = 0);

// Band-limited noise between low_hz and high_hz, peak about `amp` at the shape's top.
Sound noise(double seconds, double low_hz, double high_hz, Shape shape, double amp = 1.0);
// A very short bright tick, as of a relay or a coin edge.
Sound click(double seconds = 0.004, double amp = 1.0);

} // namespace lodestone::soundgen
