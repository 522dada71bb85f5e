/*
 * Reads each named wave file back from the output folder and judges its format, length and
 * loudness, then flags any whose samples exactly match an earlier file's. It prints one line of
 * figures for each readable file, then judges music.mid and adds it to the tally. The caller gets
 * the number of failures. check_list compares the list file's non-empty lines with the names made,
 * in both directions, and counts every name found on only one side.
 */
#include "check.hpp"

#include "midi_file.hpp"
#include "sound.hpp"
#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace lodestone::soundgen {

namespace {

// Lengths are samples divided by rate, so at 22050 Hz the shortest allowed sound is 441 samples.
constexpr double shortest_sound = 0.02; // seconds
constexpr double longest_sound = 3.5;
// This is a linear peak: 20 × log10(0.1) = -20.
constexpr float quietest_peak = 0.1F; // -20 dBFS
constexpr double shortest_tune = 30.0;

double decibels(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -120.0;
}

// One wave file's verdict; the problem is empty when it passes.
std::string judge_wav(const std::optional<WavData>& wav) {
    if (!wav) {
        return "missing or not 16-bit PCM";
    }
    // The rate is checked before the division below, so that division only ever uses 22050 or
    // 44100.
    if (wav->channels != 1 || wav->bits != 16 || (wav->rate != 22050 && wav->rate != 44100)) {
        return "not 16-bit mono at 22050 or 44100 Hz";
    }
    const double seconds = static_cast<double>(wav->samples.size()) / wav->rate;
    if (seconds < shortest_sound || seconds > longest_sound) {
        return "length out of range";
    }
    if (peak_of(wav->samples) < quietest_peak) {
        return "silent or nearly so";
    }
    return {};
}

int check_tune(const std::filesystem::path& path) {
    const std::optional<MidiSummary> song = read_midi_summary(path);
    std::string problem;
    if (!song) {
        problem = "missing or not a Standard MIDI File";
    } else if (song->seconds < shortest_tune) {
        problem = "shorter than 30 seconds";
    } else if (song->notes[9] == 0 || std::count_if(std::begin(song->notes), std::end(song->notes),
                                                    [](int n) { return n > 0; }) < 2) {
        problem = "needs drums on channel 10 and at least one other channel";
    }
    // The figures are printed whenever the file parsed, even if it then fails. Channels 0, 1 and 9
    // are the ones labelled melody, bass and drums.
    if (song) {
        std::printf("%-16s %6.2f s  format %d  notes: melody %d, bass %d, drums %d\n", "music.mid",
                    song->seconds, song->format, song->notes[0], song->notes[1], song->notes[9]);
    }
    if (!problem.empty()) {
        std::printf("FAIL music.mid: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int check_output(const std::filesystem::path& dir, const std::vector<std::string>& names) {
    int failed = 0;
    int passed = 0;
    std::map<Sound, std::string> seen; // identical sample data means two names share one sound
    double total = 0.0;
    double shortest = longest_sound;
    double longest = 0.0;
    for (const std::string& name : names) {
        const std::optional<WavData> wav = read_wav(dir / name);
        std::string problem = judge_wav(wav);
        if (problem.empty()) {
            // Only files that pass judge_wav enter the map. emplace keeps the first name, so the
            // later file of a matching pair is the one that fails, naming the earlier.
            const auto [it, fresh] = seen.emplace(wav->samples, name);
            if (!fresh) {
                problem = "same samples as " + it->second;
            }
        }
        // Figures are printed for any file that was read with a nonzero rate, failing ones
        // included; the rate test guards the division.
        if (wav && wav->rate > 0) {
            const double seconds = static_cast<double>(wav->samples.size()) / wav->rate;
            total += seconds;
            shortest = std::min(shortest, seconds);
            longest = std::max(longest, seconds);
            std::printf("%-16s %6.3f s  peak %6.1f dB  rms %6.1f dB\n", name.c_str(), seconds,
                        decibels(peak_of(wav->samples)), decibels(rms_of(wav->samples)));
        }
        if (problem.empty()) {
            ++passed;
        } else {
            ++failed;
            std::printf("FAIL %s: %s\n", name.c_str(), problem.c_str());
        }
    }
    // longest stays 0.0 unless some file was read with a nonzero length, so the summary line is
    // skipped otherwise.
    if (longest > 0.0) {
        std::printf("%zu sounds, %.2f s to %.2f s, %.1f s in all\n", names.size(), shortest,
                    longest, total);
    }
    // The tune counts as one more pass or failure in the same tally.
    if (check_tune(dir / "music.mid") == 0) {
        ++passed;
    } else {
        ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed;
}

int check_list(const std::filesystem::path& list_file, const std::vector<std::string>& names) {
    std::ifstream in(list_file);
    if (!in) {
        std::printf("FAIL cannot read %s\n", list_file.string().c_str());
        return 1;
    }
    std::set<std::string> listed;
    // Blank lines are skipped, and a name listed twice collapses to one entry in the set.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            listed.insert(line);
        }
    }
    const std::set<std::string> made(names.begin(), names.end());
    int differences = 0;
    for (const std::string& name : made) {
        if (listed.count(name) == 0) {
            std::printf("FAIL %s is made but not listed\n", name.c_str());
            ++differences;
        }
    }
    for (const std::string& name : listed) {
        if (made.count(name) == 0) {
            std::printf("FAIL %s is listed but not made\n", name.c_str());
            ++differences;
        }
    }
    return differences;
}

} // namespace lodestone::soundgen
