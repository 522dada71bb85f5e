// Reading and writing RIFF wave files of 16-bit PCM.
#pragma once

#include "sound.hpp"

#include <filesystem>
#include <optional>

namespace lodestone::soundgen {

struct WavData {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    Sound samples; // first channel, scaled to -1..1
};

// Writes 16-bit mono PCM at sample_rate, clipping to -1..1. Returns false when the file
// cannot be written.
bool write_wav(const std::filesystem::path& path, const Sound& sound);

// Reads a 16-bit PCM wave file; nothing when the file is missing or not such a file.
// A data chunk that claims more than the file holds (as a writer streaming to a pipe
// leaves it) is read up to the end of the file.
std::optional<WavData> read_wav(const std::filesystem::path& path);

// Changes the sample rate (speech comes at 22050 Hz, the machine's sounds are at 44100 Hz).
Sound resample(const Sound& sound, int from_rate, int to_rate);

} // namespace lodestone::soundgen
