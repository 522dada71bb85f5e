/*
 * Turns note names into MIDI key numbers and frequencies, and splits note strings into NoteEvents.
 * parse_notes cuts the text into space-separated words and peels an optional ":length" off each
 * through parse_length. It splits the rest on '+' and hands each name to key_of, which reads the
 * octave through parse_int. Any malformed piece throws std::invalid_argument with the offending
 * text in its message.
 */
#include "notes.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace lodestone::soundgen {

namespace {

std::invalid_argument bad_note(std::string_view text) {
    return std::invalid_argument("bad note: " + std::string(text));
}

// Accepts only an optional leading minus sign followed by decimal digits; an empty string or any
// other character throws, quoting the whole note name.
int parse_int(std::string_view text, std::string_view whole) {
    if (text.empty()) {
        throw bad_note(whole);
    }
    int sign = 1;
    if (text.front() == '-') {
        sign = -1;
        text.remove_prefix(1);
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            throw bad_note(whole);
        }
        value = value * 10 + (c - '0');
    }
    return sign * value;
}

// The whole text must parse as a number above zero: "1.5" gives 1.5, while "0", "-2" or "2x"
// throw.
double parse_length(std::string_view text, std::string_view whole) {
    const std::string copy(text);
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(copy, &used);
    } catch (const std::exception&) {
        throw bad_note(whole);
    }
    if (used != copy.size() || value <= 0.0) {
        throw bad_note(whole);
    }
    return value;
}

} // namespace

int key_of(std::string_view name) {
    // Semitones above C of each letter A..G.
    static constexpr int letter_offsets[] = {9, 11, 0, 2, 4, 5, 7};
    if (name.empty() || name.front() < 'A' || name.front() > 'G') {
        throw bad_note(name);
    }
    // Example: "Bb3" starts at B = 11, the 'b' lowers it to 10, and octave 3 gives (3 + 1) * 12 +
    // 10 = 58. Accidentals stack, so "C##4" is 62.
    int semitone = letter_offsets[name.front() - 'A'];
    std::string_view rest = name.substr(1);
    while (!rest.empty() && (rest.front() == '#' || rest.front() == 'b')) {
        semitone += rest.front() == '#' ? 1 : -1;
        rest.remove_prefix(1);
    }
    const int octave = parse_int(rest, name);
    return (octave + 1) * 12 + semitone;
}

double frequency_of(int key) {
    // Equal temperament anchored at key 69 = 440 Hz: key 81, one octave up, gives 880 Hz.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

std::vector<NoteEvent> parse_notes(std::string_view text) {
    std::vector<NoteEvent> events;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view word = text.substr(pos, end - pos);
        pos = end;

        // Length defaults to one step; a word whose pitch part is "-", such as "-" or "-:3", is
        // kept with no keys as a rest.
        NoteEvent event{{}, 1.0};
        const std::size_t colon = word.find(':');
        if (colon != std::string_view::npos) {
            event.length = parse_length(word.substr(colon + 1), word);
            word = word.substr(0, colon);
        }
        if (word != "-") {
            std::size_t start = 0;
            // The <= lets the name after the last '+' be read too; a trailing '+' leaves an empty
            // name, which key_of rejects.
            while (start <= word.size()) {
                std::size_t plus = word.find('+', start);
                if (plus == std::string_view::npos) {
                    plus = word.size();
                }
                event.keys.push_back(key_of(word.substr(start, plus - start)));
                start = plus + 1;
            }
        }
        events.push_back(std::move(event));
    }
    return events;
}

} // namespace lodestone::soundgen
