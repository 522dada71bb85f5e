/*
 * MidiSong collects events, each with a tick and a rank, in any order. write sorts them stably by
 * tick and then by rank, and stores each gap as a variable-length delta in one format-0 track. It
 * closes the track with an end-of-track event at the later of the last tick and end_.
 * read_midi_summary parses a file back: it checks the header and walks every track's events with
 * running status. Along the way it counts note-ons per channel, keeps each channel's last program
 * and collects tempo changes, then turns the last tick into seconds. Reader throws out_of_range on
 * any read past the data, and the summary turns that into nullopt.
 */
#include "midi_file.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace lodestone::soundgen {

namespace {

// Writes the most significant byte first; put_be(out, 6, 4) gives 00 00 00 06.
void put_be(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFU));
    }
}

// Variable-length quantity: seven bits a byte, high bit set on all but the last.
void put_vlq(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // The groups are gathered low first and emitted high first. 200 gives groups {0x48, 0x01} and
    // is written as 0x81 0x48. The do-while makes zero a single 0x00 byte.
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7FU);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80U));
    }
    out.push_back(groups[0]);
}

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

// At the same tick, rank 0 (meta, program, controller) comes first, then 1 (note-off), then 2
// (note-on). So a note ending where the next one starts is released before the new one is struck.
void MidiSong::add(std::uint32_t tick, int rank, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, rank, std::move(bytes)});
}

void MidiSong::tempo(std::uint32_t tick, double bpm) {
    // Tempo is stored as microseconds per quarter note; 120 bpm gives 500000, written as 07 A1 20.
    const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / bpm));
    add(tick, 0,
        {0xFF, 0x51, 0x03, byte(static_cast<int>(micros >> 16)),
         byte(static_cast<int>(micros >> 8)), byte(static_cast<int>(micros))});
}

void MidiSong::time_signature(std::uint32_t tick, int numerator, int denominator) {
    // The denominator is stored as a power of two: 8 gives 3, and a value that is not a power of
    // two rounds up (6 also gives 3).
    int power = 0;
    while ((1 << power) < denominator) {
        ++power;
    }
    add(tick, 0, {0xFF, 0x58, 0x04, byte(numerator), byte(power), 24, 8});
}

void MidiSong::name(std::string_view text) {
    std::vector<std::uint8_t> bytes{0xFF, 0x03};
    put_vlq(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(0, 0, std::move(bytes));
}

// channel is ORed into the low nibble of the status byte, so it must be 0 to 15.
void MidiSong::program(std::uint32_t tick, int channel, int program) {
    add(tick, 0, {byte(0xC0 | channel), byte(program)});
}

void MidiSong::controller(std::uint32_t tick, int channel, int number, int value) {
    add(tick, 0, {byte(0xB0 | channel), byte(number), byte(value)});
}

void MidiSong::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    add(tick, 2, {byte(0x90 | channel), byte(key), byte(velocity)});
    // The note-off goes at tick + length with velocity 0, using rank 1 so it sorts ahead of any
    // note-on at that tick.
    add(tick + length, 1, {byte(0x80 | channel), byte(key), 0});
}

bool MidiSong::write(const std::filesystem::path& path) const {
    // Pointers are sorted, which leaves events_ untouched in this const method. stable_sort keeps
    // insertion order among events with equal tick and rank.
    std::vector<const Event*> order;
    order.reserve(events_.size());
    for (const Event& event : events_) {
        order.push_back(&event);
    }
    std::stable_sort(order.begin(), order.end(), [](const Event* a, const Event* b) {
        return a->tick != b->tick ? a->tick < b->tick : a->rank < b->rank;
    });

    std::vector<std::uint8_t> track;
    std::uint32_t now = 0;
    for (const Event* event : order) {
        put_vlq(track, event->tick - now);
        now = event->tick;
        track.insert(track.end(), event->bytes.begin(), event->bytes.end());
    }
    // end_ can extend the track beyond the last event; if end_ is earlier, the final delta is
    // zero.
    put_vlq(track, std::max(now, end_) - now);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    put_be(file, 6, 4);
    put_be(file, 0, 2); // format 0: one track
    put_be(file, 1, 2);
    put_be(file, static_cast<std::uint32_t>(division_), 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    put_be(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    // A file that failed to open also leaves the stream false.
    return static_cast<bool>(out);
}

namespace {

class Reader {
  public:
    explicit Reader(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

    bool has(std::size_t count) const { return pos_ + count <= data_.size(); }
    std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    std::uint8_t u8() { return data_.at(pos_++); }
    std::uint32_t be(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = (value << 8) | u8();
        }
        return value;
    }
    std::uint32_t vlq() {
        std::uint32_t value = 0;
        // At most four bytes (28 bits) are read. A fourth byte with its high bit still set throws
        // out_of_range, which read_midi_summary catches.
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = u8();
            value = (value << 7) | (b & 0x7FU);
            if ((b & 0x80U) == 0) {
                return value;
            }
        }
        throw std::out_of_range("variable-length quantity too long");
    }
    // The position moves four bytes whether or not the tag matched.
    bool tag(std::string_view name) {
        if (!has(4)) {
            return false;
        }
        const bool match =
            std::equal(name.begin(), name.end(), data_.begin() + static_cast<long>(pos_));
        pos_ += 4;
        return match;
    }

  private:
    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<MidiSummary> read_midi_summary(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    Reader in(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>()));
    MidiSummary summary;
    try {
        if (!in.tag("MThd") || in.be(4) != 6) {
            return std::nullopt;
        }
        summary.format = static_cast<int>(in.be(2));
        summary.tracks = static_cast<int>(in.be(2));
        const std::uint32_t division = in.be(2);
        // With bit 15 set the division is frame-based timing, which is rejected; only ticks per
        // quarter note are read.
        if (division == 0 || (division & 0x8000U) != 0 || summary.tracks < 1) {
            return std::nullopt;
        }
        // The default of 500000 µs per quarter applies until a tempo event. Tempo events from
        // every track share this one map, and a later one at the same tick overwrites.
        std::map<std::uint32_t, std::uint32_t> tempos{{0, 500000}}; // tick -> microseconds
        std::uint32_t last_tick = 0;
        for (int t = 0; t < summary.tracks; ++t) {
            if (!in.tag("MTrk")) {
                return std::nullopt;
            }
            const std::uint32_t length = in.be(4);
            const std::size_t end = in.pos() + length;
            std::uint32_t tick = 0;
            std::uint8_t status = 0;
            bool ended = false;
            // The loop stops at the declared end or at end-of-track, and the check after the loop
            // requires the two to coincide.
            while (in.pos() < end && !ended) {
                tick += in.vlq();
                std::uint8_t first = in.u8();
                if (first == 0xFF) {
                    const std::uint8_t type = in.u8();
                    const std::uint32_t size = in.vlq();
                    if (type == 0x51 && size == 3) {
                        tempos[tick] = in.be(3);
                    } else {
                        in.seek(in.pos() + size);
                    }
                    ended = type == 0x2F;
                } else if (first == 0xF0 || first == 0xF7) {
                    // Sysex events are skipped by their own length.
                    in.seek(in.pos() + in.vlq());
                } else {
                    // A status byte replaces the running status. A data byte reuses the previous
                    // status and is itself the first data byte.
                    if ((first & 0x80U) != 0) {
                        status = first;
                        first = in.u8();
                    } else if (status == 0) {
                        return std::nullopt; // running status with nothing to run on
                    }
                    const int kind = status >> 4;
                    const int channel = status & 0x0F;
                    // Program change (C) and channel pressure (D) carry one data byte. A note-on
                    // with velocity 0 acts as a note-off and is not counted.
                    const bool two = kind != 0xC && kind != 0xD;
                    const std::uint8_t second = two ? in.u8() : 0;
                    if (kind == 0x9 && second > 0) {
                        ++summary.notes[channel];
                    } else if (kind == 0xC) {
                        summary.programs[channel] = first;
                    }
                }
                // Each track starts again from tick 0, so last_tick is the furthest tick reached
                // in any track.
                last_tick = std::max(last_tick, tick);
            }
            if (!ended || in.pos() != end) {
                return std::nullopt;
            }
        }
        // Sum the time of each tempo's stretch up to the last event.
        double seconds = 0.0;
        auto it = tempos.begin();
        // With tempos {0: 500000, 960: 250000}, last_tick 1920 and division 480, the stretches
        // come to 1.0 s and 0.5 s, so 1.5 s in all.
        while (it != tempos.end() && it->first < last_tick) {
            const auto next = std::next(it);
            const std::uint32_t stop =
                next == tempos.end() ? last_tick : std::min(next->first, last_tick);
            seconds += static_cast<double>(stop - it->first) * it->second / 1e6 / division;
            it = next;
        }
        summary.seconds = seconds;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    return summary;
}

} // namespace lodestone::soundgen
