/*
 * Converts between in-memory float sounds and 16-bit PCM RIFF wave files, and changes sample
 * rates. Writing builds the whole little-endian file in one byte buffer with the put helpers, then
 * writes it in a single call. Reading loads the whole file, checks the RIFF and WAVE tags, then
 * walks the chunks with the get helpers; a format chunk must come before the data chunk.
 * Resampling works on float sounds alone, apart from the file code.
 */
#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string_view>
#include <vector>

namespace lodestone::soundgen {

namespace {

// Appends the least significant byte first, as RIFF fields are little-endian.
void put_u32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFU));
    }
}

void put_u16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFFU));
    out.push_back(static_cast<char>((v >> 8) & 0xFFU));
}

void put_tag(std::vector<char>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Does no bounds check, so callers must make sure that at + 4 <= in.size().
std::uint32_t get_u32(const std::vector<unsigned char>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8) |
           (static_cast<std::uint32_t>(in[at + 2]) << 16) |
           (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

std::uint16_t get_u16(const std::vector<unsigned char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

// Checks the length before comparing, so a tag near the end of the file counts as absent instead
// of being read past the end.
bool tag_at(const std::vector<unsigned char>& in, std::size_t at, std::string_view tag) {
    return at + 4 <= in.size() &&
           std::equal(tag.begin(), tag.end(), in.begin() + static_cast<long>(at));
}

} // namespace

bool write_wav(const std::filesystem::path& path, const Sound& sound) {
    constexpr std::uint16_t bits_per_sample = 16;
    constexpr std::uint16_t channel_count = 1;
    const auto data_bytes = static_cast<std::uint32_t>(sound.size() * 2);

    std::vector<char> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size counts everything after its own 8-byte header: 36 header bytes plus the data,
    // so 1000 samples give 2000 + 36 = 2036.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1); // PCM
    put_u16(out, channel_count);
    put_u32(out, sample_rate);
    put_u32(out, sample_rate * channel_count * bits_per_sample / 8);
    put_u16(out, channel_count * bits_per_sample / 8);
    put_u16(out, bits_per_sample);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float s : sound) {
        // Clamping first keeps the value within -32767..32767, so the int16 cast never wraps; 0.5
        // gives 16383.5, which rounds to 16384.
        const long value = std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F);
        // Going through int16 keeps the two's-complement bits, so -1 is written as 0xFFFF.
        put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // The stream state reports a failure either to open the file or to write it.
    return static_cast<bool>(file);
}

std::optional<WavData> read_wav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::vector<unsigned char> in((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
    if (in.size() < 12 || !tag_at(in, 0, "RIFF") || !tag_at(in, 8, "WAVE")) {
        return std::nullopt;
    }
    WavData wav;
    bool have_format = false;
    std::size_t at = 12;
    // Each chunk is an 8-byte header (tag, then size) followed by its body; the loop stops once no
    // full header remains.
    while (at + 8 <= in.size()) {
        const std::uint32_t size = get_u32(in, at + 4);
        const std::size_t body = at + 8;
        // A fmt chunk that is too short or cut off is skipped like an unknown chunk.
        if (tag_at(in, at, "fmt ") && size >= 16 && body + 16 <= in.size()) {
            if (get_u16(in, body) != 1) {
                return std::nullopt; // not plain PCM
            }
            wav.channels = get_u16(in, body + 2);
            wav.rate = static_cast<int>(get_u32(in, body + 4));
            wav.bits = get_u16(in, body + 14);
            have_format = true;
        } else if (tag_at(in, at, "data")) {
            if (!have_format || wav.bits != 16 || wav.channels < 1) {
                return std::nullopt;
            }
            // Caps the end at the file size, so an overstated size reads only the bytes that
            // exist.
            const std::size_t end = std::min<std::size_t>(in.size(), body + size);
            // Stepping a whole frame keeps only the first channel; a stereo frame is 4 bytes.
            const std::size_t frame = 2 * static_cast<std::size_t>(wav.channels);
            for (std::size_t p = body; p + frame <= end; p += frame) {
                const auto value = static_cast<std::int16_t>(get_u16(in, p));
                // Dividing by 32768 maps -32768 to exactly -1.
                wav.samples.push_back(static_cast<float>(value) / 32768.0F);
            }
            return wav;
        }
        // Chunk bodies are padded to an even length, so a size of 5 at offset 12 puts the next
        // chunk at 12 + 8 + 5 + 1 = 26.
        at = body + size + (size & 1U);
    }
    return std::nullopt;
}

Sound resample(const Sound& sound, int from_rate, int to_rate) {
    if (from_rate == to_rate || sound.empty()) {
        return sound;
    }
    // Windowed-sinc interpolation: each output sample is a weighted sum of the input samples
    // around it, the weights a sinc cut off below both rates' Nyquist limits, so going up a
    // rate adds no mirror images and going down adds no fold-over.
    constexpr int reach = 16; // input samples on each side
    // Input samples per output sample: 22050 to 44100 Hz gives 0.5.
    const double step = static_cast<double>(from_rate) / to_rate;
    // When downsampling from 44100 to 22050 Hz, step is 2 and cutoff is 0.45, which sits below the
    // output's Nyquist limit.
    const double cutoff = 0.9 * std::min(1.0, 1.0 / step); // of the input's Nyquist
    // 1000 input samples at step 0.5 give 2000 output samples.
    const auto count = static_cast<std::size_t>(static_cast<double>(sound.size()) / step);
    const auto last = static_cast<long>(sound.size()) - 1;
    Sound out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto centre = static_cast<long>(pos);
        double sum = 0.0;
        // 32 taps, from centre - 15 to centre + 16; taps outside the input are skipped.
        for (long j = centre - reach + 1; j <= centre + reach; ++j) {
            if (j < 0 || j > last) {
                continue;
            }
            const double x = pos - static_cast<double>(j);
            const double arg = std::numbers::pi * cutoff * x;
            const double sinc = x == 0.0 ? 1.0 : std::sin(arg) / arg;
            // A Hann window, 1 at x = 0 and falling to 0 at |x| = reach.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / reach);
            // Scaling by cutoff keeps the gain for constant signals near 1 when the passband is
            // narrowed.
            sum += sound[static_cast<std::size_t>(j)] * cutoff * sinc * window;
        }
        out[i] = static_cast<float>(sum);
    }
    return out;
}

} // namespace lodestone::soundgen
