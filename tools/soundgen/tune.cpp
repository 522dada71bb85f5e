#include "tune.hpp"

#include "notes.hpp"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lodestone::soundgen {

namespace {

constexpr double beats_per_minute = 144.0;
constexpr int quarter_ticks = 480;
constexpr std::uint32_t eighth = quarter_ticks / 2;
constexpr std::uint32_t sixteenth = quarter_ticks / 4;
constexpr std::uint32_t bar_ticks = 8 * eighth;

constexpr int melody_channel = 0;
constexpr int bass_channel = 1;
constexpr int drum_channel = 9; // channel 10 to a musician: General MIDI percussion

constexpr int square_lead = 80; // General MIDI "Lead 1 (square)"
constexpr int synth_bass = 38;  // General MIDI "Synth Bass 1"

// One bar: the melody in eighth-note steps (eight a bar, note strings of notes.hpp) and one or
// two chords (each then lasting half the bar) that the bass line follows.
struct Bar {
    const char* melody;
    const char* chords;
};

// clang-format off
constexpr Bar intro[] = {
    {"C5 C5 - G4 C5 E5 G5:2",      "C"},  // a call to the machine
    {"B4 D5 G5 B5 D6:2 -:2",       "G"},  // ...and the answer, waiting on the dominant
};

constexpr Bar verse[] = {
    {"E5 G5 C6:2 B5 C6 G5:2",      "C"},  // the hook: up the chord and a hop back
    {"A5 G5 E5:2 C5 E5 A5:2",      "Am"},
    {"F5 A5 C6:2 A5 F5 C6 A5",     "F"},
    {"G5:2 B5 D6 G6:3 -",          "G"},  // a leap to the top, a breath
    {"E5 G5 C6:2 B5 C6 E6:2",      "C"},  // the hook again, ending higher
    {"D6 C6 A5:2 E5 A5 C6:2",      "Am"},
    {"A5 C6 F6:2 G5 B5 D6:2",      "F G"},
    {"C6:2 G5 E5 C5:2 -:2",        "C"},  // home
};

constexpr Bar bridge[] = {
    {"A5:2 A5 G5 F5:2 A5:2",       "F"},  // bouncing repeated notes
    {"B5:2 B5 A5 G5:2 B5:2",       "G"},
    {"G5 B5 E6:2 D6 B5 G5:2",      "Em"},
    {"A5 C6 E6:2 D6 C6 A5:2",      "Am"},
    {"F5 A5 D6:2 C6 A5 F5:2",      "Dm"},
    {"G5 B5 D6:2 F6:2 D6:2",       "G"},
    {"E6:2 C6 G5 E6:2 G6:2",       "C"},
    {"F6 E6 D6 C6 B5 A5 G5 F5",    "G7"}, // a run down into the hook
};

constexpr Bar ending[] = {
    {"C6 G5 E5 G5 C6:2 -:2",       "C"},
    {"C5+E5+G5+C6:4 -:4",          "C"},  // the final chord
};

// Drum parts in sixteenth steps, sixteen a bar: 'x' strikes, '.' rests.
struct DrumPart {
    int key; // General MIDI percussion key
    int velocity;
    const char *groove; // the ordinary bar
    const char *fill;   // the last bar of a section
};

constexpr DrumPart drums[] = {
    {36, 112, "x.......x.x.....", "x.......x......."}, // bass drum
    {38, 100, "....x.......x...", "....x...x.x.xxxx"}, // snare, rolling into the next section
    {42,  70, "x.x.x.x.x.x.x.x.", "x.x.x.x.x......."}, // closed hi-hat
    {54,  60, "....x.......x...", "....x..........."}, // tambourine on the backbeat
};
// clang-format on

constexpr int crash_cymbal = 49; // struck on the first beat of each section

// The bass key of a chord name such as "C", "Am", "F#m" or "G7": its root between E2 and D#3.
int bass_root(std::string_view chord) {
    std::size_t letters = 1;
    while (letters < chord.size() && (chord[letters] == '#' || chord[letters] == 'b')) {
        ++letters;
    }
    int key = key_of(std::string(chord.substr(0, letters)) + "2");
    if (key < key_of("E2")) {
        key += 12;
    }
    return key;
}

void add_melody(MidiSong& song, std::uint32_t start, const Bar& bar) {
    std::uint32_t at = start;
    for (const NoteEvent& event : parse_notes(bar.melody)) {
        const auto length = static_cast<std::uint32_t>(event.length * eighth);
        for (int key : event.keys) {
            const bool downbeat = (at - start) % (2 * eighth) == 0;
            song.note(at, length * 9 / 10, melody_channel, key, downbeat ? 108 : 92);
        }
        at += length;
    }
    if (at - start != bar_ticks) {
        throw std::logic_error(std::string("melody bar is not eight steps: ") + bar.melody);
    }
}

// An oom-pah bass: root, octave, fifth, octave in eighths under each chord.
void add_bass(MidiSong& song, std::uint32_t start, const Bar& bar) {
    std::vector<std::string_view> chords;
    std::string_view text = bar.chords;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        chords.push_back(text.substr(0, space));
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    const std::uint32_t span = bar_ticks / static_cast<std::uint32_t>(chords.size());
    constexpr int bass_steps[] = {0, 12, 7, 12};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const int root = bass_root(chords[c]);
        for (std::uint32_t step = 0; step * eighth < span; ++step) {
            const int key = root + bass_steps[step % 4];
            const std::uint32_t at = start + static_cast<std::uint32_t>(c) * span + step * eighth;
            song.note(at, eighth * 8 / 10, bass_channel, key, step % 2 == 0 ? 100 : 84);
        }
    }
}

void add_drums(MidiSong& song, std::uint32_t start, bool first_of_section, bool last_of_section) {
    for (const DrumPart& part : drums) {
        const std::string_view pattern = last_of_section ? part.fill : part.groove;
        for (std::uint32_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == 'x') {
                const int accent = step % 4 == 0 ? 0 : -12;
                song.note(start + step * sixteenth, sixteenth, drum_channel, part.key,
                          part.velocity + accent);
            }
        }
    }
    if (first_of_section) {
        song.note(start, eighth, drum_channel, crash_cymbal, 100);
    }
}

// The last bar: one held bass note under the final chord, bass drum and cymbal together.
void add_final_hit(MidiSong& song, std::uint32_t start, const Bar& bar) {
    song.note(start, 4 * eighth, bass_channel, bass_root(bar.chords), 110);
    song.note(start, eighth, drum_channel, drums[0].key, 120);
    song.note(start, eighth, drum_channel, crash_cymbal, 110);
}

} // namespace

MidiSong make_tune() {
    MidiSong song(quarter_ticks);
    song.name("Lodestone feature");
    song.tempo(0, beats_per_minute);
    song.time_signature(0, 4, 4);
    song.program(0, melody_channel, square_lead);
    song.program(0, bass_channel, synth_bass);
    song.controller(0, melody_channel, 7, 110); // channel volumes
    song.controller(0, bass_channel, 7, 104);
    song.controller(0, drum_channel, 7, 100);
    song.controller(0, melody_channel, 91, 40); // a little reverb on the lead

    // The running order: intro, verse, bridge, verse, ending.
    const std::span<const Bar> order[] = {intro, verse, bridge, verse, ending};
    std::uint32_t at = 0;
    for (const std::span<const Bar> section : order) {
        for (std::size_t i = 0; i < section.size(); ++i) {
            add_melody(song, at, section[i]);
            const bool last_bar = &section[i] == &ending[std::size(ending) - 1];
            if (last_bar) {
                add_final_hit(song, at, section[i]);
            } else {
                add_bass(song, at, section[i]);
                add_drums(song, at, i == 0, i + 1 == section.size());
            }
            at += bar_ticks;
        }
    }
    song.end_at(at);
    return song;
}

} // namespace lodestone::soundgen
