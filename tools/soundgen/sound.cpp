/*
 * Builds and shapes mono float sample buffers at sample_rate. Times in seconds become sample
 * counts through samples_for. mix, repeat and echo all add sounds into one buffer through
 * add_into, so overlapping parts sum and the buffer lengthens to fit. The other operations take a
 * buffer by value, change it sample by sample and return it.
 */
#include "sound.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace lodestone::soundgen {

int samples_for(double seconds) {
    // Rounds to the nearest sample and clamps negatives to zero: 0.003 s gives 132 samples (132.3
    // rounded).
    return std::max(0, static_cast<int>(std::lround(seconds * sample_rate)));
}

double seconds_of(const Sound& sound) {
    return static_cast<double>(sound.size()) / sample_rate;
}

Sound silence(double seconds) {
    return Sound(static_cast<std::size_t>(samples_for(seconds)), 0.0F);
}

Sound seq(std::initializer_list<Sound> parts) {
    Sound out;
    for (const Sound& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

namespace {

void add_into(Sound& out, const Sound& sound, std::size_t start, double factor) {
    // Grows out with zeros so a part placed past its current end still fits; samples already
    // present are kept and added to.
    if (out.size() < start + sound.size()) {
        out.resize(start + sound.size(), 0.0F);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        out[start + i] += static_cast<float>(sound[i] * factor);
    }
}

} // namespace

Sound mix(std::initializer_list<Layer> layers) {
    Sound out;
    for (const Layer& layer : layers) {
        add_into(out, layer.sound, static_cast<std::size_t>(samples_for(layer.at)), layer.gain);
    }
    return out;
}

Sound repeat(const Sound& sound, int count, double period) {
    Sound out;
    for (int i = 0; i < count; ++i) {
        // Copy i starts at i * period; when period is shorter than the sound, the copies overlap
        // and sum.
        add_into(out, sound, static_cast<std::size_t>(samples_for(i * period)), 1.0);
    }
    return out;
}

Sound gain(Sound sound, double factor) {
    for (float& s : sound) {
        s = static_cast<float>(s * factor);
    }
    return sound;
}

Sound echo(const Sound& sound, double delay, double feedback, int taps) {
    Sound out = sound;
    double level = 1.0;
    for (int i = 1; i <= taps; ++i) {
        // Each tap adds the original sound, not the echoed result, at level feedback^i: feedback
        // 0.5 with 2 taps adds copies at 0.5 and 0.25.
        level *= feedback;
        add_into(out, sound, static_cast<std::size_t>(samples_for(i * delay)), level);
    }
    return out;
}

Sound tremolo(Sound sound, double rate, double depth) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        // wobble swings between 0 and 1, so the gain swings between 1 and 1 - depth, starting
        // midway at t = 0.
        const double wobble = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * rate * t);
        sound[i] = static_cast<float>(sound[i] * (1.0 - depth * wobble));
    }
    return sound;
}

Sound fade_out(Sound sound, double seconds) {
    const std::size_t n = std::min(sound.size(), static_cast<std::size_t>(samples_for(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        // i counts back from the end, so the final sample is scaled by 0 and the sample n from the
        // end by (n-1)/n; a fade longer than the sound covers all of it.
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
    return sound;
}

namespace {

double one_pole_coefficient(double cutoff_hz) {
    // One-pole smoothing factor: 900 Hz gives about 0.12, the fraction of the gap to each new
    // sample the filter closes.
    return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff_hz / sample_rate);
}

} // namespace

Sound lowpass(Sound sound, double cutoff_hz) {
    const double a = one_pole_coefficient(cutoff_hz);
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass restarts its state at zero, so the output eases in from silence.
        double y = 0.0;
        for (float& s : sound) {
            y += a * (s - y);
            s = static_cast<float>(y);
        }
    }
    return sound;
}

Sound highpass(Sound sound, double cutoff_hz) {
    const double a = one_pole_coefficient(cutoff_hz);
    for (int pass = 0; pass < 2; ++pass) {
        double low = 0.0;
        for (float& s : sound) {
            // low tracks the lowpassed signal, and subtracting it leaves what lies above the
            // cutoff; the second pass filters the first pass's output.
            low += a * (s - low);
            s = static_cast<float>(s - low);
        }
    }
    return sound;
}

float peak_of(const Sound& sound) {
    float peak = 0.0F;
    for (float s : sound) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

double rms_of(const Sound& sound) {
    if (sound.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float s : sound) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(sound.size()));
}

Sound normalize(Sound sound, double peak) {
    const float current = peak_of(sound);
    // A silent or empty sound would divide by zero, so it is returned unchanged.
    if (current <= 0.0F) {
        return sound;
    }
    return gain(std::move(sound), peak / current);
}

Sound declick(Sound sound) {
    // Ramps last at most 132 samples (3 ms) and never more than half the sound, so the two ends
    // never overlap; the first and last samples become zero.
    const std::size_t n = std::min(sound.size() / 2, static_cast<std::size_t>(samples_for(0.003)));
    for (std::size_t i = 0; i < n; ++i) {
        const float ramp = static_cast<float>(i) / static_cast<float>(n);
        sound[i] *= ramp;
        sound[sound.size() - 1 - i] *= ramp;
    }
    return sound;
}

} // namespace lodestone::soundgen
