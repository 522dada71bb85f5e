// A small Standard MIDI File writer (format 0) and a reader that measures a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace lodestone::soundgen {

// Events of one song on one track, in ticks; the writer sorts them.
class MidiSong {
  public:
    explicit MidiSong(int ticks_per_quarter) : division_(ticks_per_quarter) {}

    int division() const { return division_; }

    void tempo(std::uint32_t tick, double bpm);
    void time_signature(std::uint32_t tick, int numerator, int denominator);
    void name(std::string_view text);
    // General MIDI program 0..127 on channel 0..15.
    void program(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int number, int value);
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
    // The song lasts at least to this tick (a tail of silence after the last note).
    void end_at(std::uint32_t tick) { end_ = tick; }

    // Writes format 0 with every event in time order, note-offs before note-ons at the same
    // tick, and the end-of-track mark at the last event or at end_at, whichever is later.
    // False when the file cannot be written.
    bool write(const std::filesystem::path& path) const;

  private:
    struct Event {
        std::uint32_t tick;
        int rank; // at equal ticks: meta and setup 0, note-off 1, note-on 2
        std::vector<std::uint8_t> bytes;
    };
    void add(std::uint32_t tick, int rank, std::vector<std::uint8_t> bytes);

    int division_;
    std::uint32_t end_ = 0;
    std::vector<Event> events_;
};

// What a MIDI file holds, as read back from disk.
struct MidiSummary {
    int format = 0;
    int tracks = 0;
    double seconds = 0.0;  // time of the last event, following every tempo change
    int notes[16] = {};    // note-ons with a velocity, per channel
    int programs[16] = {}; // last program per channel (0 when none was set)
};

// Reads and walks a Standard MIDI File; nothing when it is not a well-formed one.
std::optional<MidiSummary> read_midi_summary(const std::filesystem::path& path);

} // namespace lodestone::soundgen
