// The machine's wave files: what each one is made of.
#pragma once

#include "sound.hpp"
#include "speech.hpp"

#include <optional>
#include <vector>

namespace lodestone::soundgen {

// Where a spoken line goes against its jingle.
enum class Place {
    SpeechFirst, // the voice, then the jingle
    JingleFirst, // the jingle, then the voice
    Over,        // the voice over the jingle played softly
};

struct Spoken {
    SpeechLine line;
    Place place;
};

struct SoundRow {
    const char* file;
    Sound jingle;                // the whole sound, or the music around a spoken line
    std::optional<Spoken> voice; // without a usable speech program the jingle stands alone
};

// Every wave file of the machine, one row each.
std::vector<SoundRow> sound_table();

// The finished sound of a row: jingle and voice combined, levelled and without clicks.
Sound render(const SoundRow& row, Speaker& speaker);

} // namespace lodestone::soundgen
