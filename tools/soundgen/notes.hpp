// Note names ("C5", "F#4", "Bb3") and the little note strings the sound and tune tables use.
#pragma once

#include <string_view>
#include <vector>

namespace lodestone::soundgen {

// One entry of a note string. A rest has no pitches; a chord has several.
struct NoteEvent {
    std::vector<int> keys; // MIDI key numbers, middle C (C4) = 60
    double length;         // in steps
};

// "C4" -> 60, "A4" -> 69, "F#5" -> 78, "Bb3" -> 58. Throws std::invalid_argument when malformed.
int key_of(std::string_view name);

double frequency_of(int key);

// Parses words separated by spaces: a note ("E5"), a chord ("C5+E5+G5") or a rest ("-"),
// each optionally followed by ":n" for a length of n steps (default 1, fractions allowed).
// "C5 E5 G5:2 - C6+E6:3" is C5, E5, G5 held two steps, a one-step rest, a chord of three steps.
std::vector<NoteEvent> parse_notes(std::string_view text);

} // namespace lodestone::soundgen
