/*
 * Renders each instrument's raw samples at sample_rate. glide dispatches on Instr to additive
 * partials, a Karplus-Strong string, a filtered brass saw or a plain oscillator, then scales by
 * amp. All share envelope for loudness and frequency_at for exponential glides with delayed
 * vibrato. melody parses a note string and mixes each key's tone in at its start time. One
 * process-wide NoiseSource feeds pluck and noise, so a sound's noise depends on how many draws
 * came before it, but a run repeats exactly.
 */
#include "synth.hpp"

#include "notes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lodestone::soundgen {

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

// Fixed-seed generator so every build writes the same files.
class NoiseSource {
  public:
    double next() {
        // A 64-bit linear congruential step. The top 53 bits of the state become a double in [0,
        // 1), which is then scaled to [-1, 1).
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

  private:
    std::uint64_t state_ = 0x10de5707eULL;
};

// A function-local static, so every caller draws from the one sequence.
NoiseSource& noise_source() {
    static NoiseSource source;
    return source;
}

// Polynomial band-limited step: smooths the jump of a pulse or saw wave so high notes do
// not fold back as whistles.
double blep(double phase, double dt) {
    // Within one sample step of the wrap it returns a quadratic correction: -1 rising to 0 just
    // after the jump, 0 rising to 1 just before it. Elsewhere it returns 0.
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double pulse_wave(double phase, double dt, double width) {
    double value = phase < width ? 1.0 : -1.0;
    value += blep(phase, dt);
    // The falling edge at `width` is corrected by shifting the phase so that edge lands on 0. With
    // width 0.25, phase 0.25 maps to 0. It is subtracted because that edge drops.
    value -= blep(std::fmod(phase + 1.0 - width, 1.0), dt);
    return value;
}

double saw_wave(double phase, double dt) {
    // The saw drops at the wrap, so its correction is subtracted.
    return 2.0 * phase - 1.0 - blep(phase, dt);
}

double triangle_wave(double phase) {
    // Phase 0 gives -1 and 0.5 gives 1. The wave has no jump, so it needs no correction.
    return 1.0 - 4.0 * std::abs(phase - 0.5);
}

struct Partial {
    double ratio;
    double amp;
    double decay_scale; // multiplies the shape's decay
};

// Glockenspiel-like: harmonics plus one stretched partial, the higher ones short.
constexpr std::array<Partial, 4> chime_partials{{
    {1.0, 1.0, 1.0},
    {2.0, 0.45, 0.6},
    {3.0, 0.25, 0.4},
    {4.16, 0.2, 0.25},
}};

// Church bell: hum, prime, tierce, quint, nominal and a few upper partials.
constexpr std::array<Partial, 8> bell_partials{{
    {0.5, 0.6, 1.3},
    {1.0, 1.0, 1.0},
    {1.2, 0.55, 0.8},
    {1.5, 0.4, 0.6},
    {2.0, 0.7, 0.5},
    {2.51, 0.3, 0.35},
    {3.01, 0.25, 0.25},
    {4.07, 0.15, 0.18},
}};

constexpr std::array<Partial, 5> organ_partials{{
    {1.0, 1.0, 1.0},
    {2.0, 0.6, 1.0},
    {3.0, 0.4, 1.0},
    {4.0, 0.3, 1.0},
    {6.0, 0.15, 1.0},
}};

// Multiplies a linear attack ramp, an exponential decay and a linear release over the last
// `release` seconds. With release 0.02 and seconds 1.0, t 0.99 leaves 0.01 s and a factor of 0.5.
// max clamps times past the end to 0.
double envelope(const Shape& shape, double t, double seconds) {
    double level = 1.0;
    if (shape.attack > 0.0 && t < shape.attack) {
        level *= t / shape.attack;
    }
    if (shape.decay > 0.0) {
        level *= std::exp(-t / shape.decay);
    }
    const double left = seconds - t;
    if (shape.release > 0.0 && left < shape.release) {
        level *= std::max(0.0, left / shape.release);
    }
    return level;
}

// Frequency at time t of an exponential glide, with the shape's vibrato.
double frequency_at(double f0, double f1, double t, double seconds, const Shape& shape) {
    // Halfway through a glide from 440 to 880 Hz this gives 440·√2 ≈ 622 Hz. Zero seconds holds
    // f0.
    double freq = seconds > 0.0 ? f0 * std::pow(f1 / f0, t / seconds) : f0;
    if (shape.vibrato > 0.0 && t > 0.1) {
        // The depth grows over 0.15 s after the first 0.1 s, so at t = 0.175 it is half the set
        // depth. The depth is in semitones, hence 2^(x/12).
        const double depth = std::min(1.0, (t - 0.1) / 0.15) * shape.vibrato;
        freq *= std::pow(2.0, depth * std::sin(two_pi * 6.0 * t) / 12.0);
    }
    return freq;
}

template <std::size_t N>
Sound additive(const std::array<Partial, N>& partials, double f0, double f1, double seconds,
               const Shape& shape) {
    Sound out(static_cast<std::size_t>(samples_for(seconds)), 0.0F);
    std::array<double, N> phases{};
    const double nyquist = sample_rate / 2.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        const double freq = frequency_at(f0, f1, t, seconds, shape);
        // The outer envelope keeps only attack and release. Decay is applied to each partial
        // instead, with its own time constant.
        const double outer = envelope(Shape{shape.attack, 0.0, shape.release}, t, seconds);
        double value = 0.0;
        for (std::size_t p = 0; p < N; ++p) {
            const double pf = freq * partials[p].ratio;
            // The phase advances even while the partial is skipped, so a glide that brings it back
            // below Nyquist resumes smoothly.
            phases[p] = std::fmod(phases[p] + pf / sample_rate, 1.0);
            if (pf >= nyquist) {
                continue;
            }
            double level = partials[p].amp;
            if (shape.decay > 0.0) {
                // For the chime's 4.16 partial, decay 0.35 × scale 0.25 gives a time constant of
                // 0.0875 s.
                level *= std::exp(-t / (shape.decay * partials[p].decay_scale));
            }
            value += level * std::sin(two_pi * phases[p]);
        }
        out[i] = static_cast<float>(value * outer);
    }
    return out;
}

// Only f0 is used, so a pluck cannot glide.
Sound pluck(double freq, double seconds, const Shape& shape) {
    Sound out(static_cast<std::size_t>(samples_for(seconds)), 0.0F);
    // The period is truncated to whole samples and is at least 2.
    const auto period = static_cast<std::size_t>(std::max(2.0, sample_rate / freq));
    std::vector<double> line(period);
    for (double& s : line) {
        s = noise_source().next();
    }
    std::size_t pos = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t next = (pos + 1) % period;
        const double value = line[pos];
        // Averaging neighbours smooths the loop on each pass. The factor just under 0.5 also
        // drains energy, so the string dies away even when decay is 0.
        line[pos] = 0.498 * (line[pos] + line[next]);
        pos = next;
        const double t = static_cast<double>(i) / sample_rate;
        out[i] = static_cast<float>(value * envelope(shape, t, seconds));
    }
    return out;
}

// Saw through two one-pole filters whose cutoff rises with the loudness: the "blat" of brass.
Sound brass(double f0, double f1, double seconds, const Shape& shape) {
    Sound out(static_cast<std::size_t>(samples_for(seconds)), 0.0F);
    double phase = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        const double freq = frequency_at(f0, f1, t, seconds, shape);
        const double dt = freq / sample_rate;
        phase = std::fmod(phase + dt, 1.0);
        const double level = envelope(shape, t, seconds);
        // At full level the cutoff is 8 × the pitch, capped at 9 kHz: 220 Hz opens to 1760 Hz. At
        // level 0 it falls to the pitch itself.
        const double cutoff = std::min(9000.0, freq * (1.0 + 7.0 * level));
        // One-pole coefficient for that cutoff, used by both stages.
        const double a = 1.0 - std::exp(-two_pi * cutoff / sample_rate);
        y1 += a * (saw_wave(phase, dt) - y1);
        y2 += a * (y1 - y2);
        out[i] = static_cast<float>(y2 * level);
    }
    return out;
}

Sound oscillator(Instr instr, double f0, double f1, double seconds, const Shape& shape) {
    Sound out(static_cast<std::size_t>(samples_for(seconds)), 0.0F);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        const double dt = frequency_at(f0, f1, t, seconds, shape) / sample_rate;
        phase = std::fmod(phase + dt, 1.0);
        double value = 0.0;
        switch (instr) {
        case Instr::Square:
            value = 0.7 * pulse_wave(phase, dt, 0.5);
            break;
        case Instr::Pulse:
            value = 0.7 * pulse_wave(phase, dt, 0.25);
            break;
        case Instr::Triangle:
            value = triangle_wave(phase);
            break;
        case Instr::Saw:
            value = 0.7 * saw_wave(phase, dt);
            break;
        // Sine, and any other instrument that reaches here.
        default:
            value = std::sin(two_pi * phase);
            break;
        }
        out[i] = static_cast<float>(value * envelope(shape, t, seconds));
    }
    return out;
}

} // namespace

Shape default_shape(Instr instr) {
    switch (instr) {
    case Instr::Chime:
        return {0.001, 0.35, 0.01};
    case Instr::Bell:
        return {0.001, 0.9, 0.05};
    case Instr::Pluck:
        return {0.001, 0.3, 0.01};
    case Instr::Brass:
        // Fields in order: attack, decay, release, vibrato. Brass holds its level (decay 0) with a
        // 0.12-semitone vibrato.
        return {0.03, 0.0, 0.05, 0.12};
    default:
        // All other instruments get the struct's own defaults.
        return {};
    }
}

bool rings(Instr instr) {
    return instr == Instr::Chime || instr == Instr::Bell || instr == Instr::Pluck;
}

Sound glide(Instr instr, double f0, double f1, double seconds, Shape shape, double amp) {
    Sound out;
    switch (instr) {
    case Instr::Chime:
        out = additive(chime_partials, f0, f1, seconds, shape);
        break;
    case Instr::Bell:
        out = additive(bell_partials, f0, f1, seconds, shape);
        break;
    case Instr::Organ:
        // The organ partial amplitudes sum to 2.45, so 0.45 caps the peak near 1.1.
        out = gain(additive(organ_partials, f0, f1, seconds, shape), 0.45);
        break;
    case Instr::Pluck:
        out = pluck(f0, seconds, shape);
        break;
    case Instr::Brass:
        out = brass(f0, f1, seconds, shape);
        break;
    default:
        out = oscillator(instr, f0, f1, seconds, shape);
        break;
    }
    return gain(std::move(out), amp);
}

Sound glide(Instr instr, double f0, double f1, double seconds, double amp) {
    return glide(instr, f0, f1, seconds, default_shape(instr), amp);
}

Sound tone(Instr instr, double freq, double seconds, double amp) {
    return glide(instr, freq, freq, seconds, default_shape(instr), amp);
}

Sound melody(Instr instr, std::string_view notes, double step, double gate, int transpose) {
    const Shape shape = default_shape(instr);
    Sound out;
    double at = 0.0;
    for (const NoteEvent& event : parse_notes(notes)) {
        const double length = event.length * step;
        // Ringing instruments run two decay constants past their step: a chime one-step note at
        // step 0.2 sounds 0.2 + 0.7 = 0.9 s. Sustained ones sound 0.2 × 0.85 = 0.17 s.
        const double sounding = rings(instr) ? length + 2.0 * shape.decay : length * gate;
        // Three keys give each 1/√3 ≈ 0.577. An event with no keys still yields 1 rather than
        // dividing by zero.
        const double chord_gain = 1.0 / std::sqrt(std::max<std::size_t>(1, event.keys.size()));
        for (int key : event.keys) {
            const double freq = frequency_of(key + transpose);
            Sound note = glide(instr, freq, freq, sounding, shape, chord_gain);
            // The accumulated sound is remixed at offset 0 with the new note at its start time.
            out = mix({{0.0, std::move(out)}, {at, std::move(note)}});
        }
        // Timing advances by the written length, not the sounding length, so ringing notes overlap
        // the next ones.
        at += length;
    }
    // A melody ending in a rest keeps the silence, so sequences keep their timing.
    if (seconds_of(out) < at) {
        out.resize(static_cast<std::size_t>(samples_for(at)), 0.0F);
    }
    return out;
}

Sound noise(double seconds, double low_hz, double high_hz, Shape shape, double amp) {
    Sound raw(static_cast<std::size_t>(samples_for(seconds)), 0.0F);
    for (float& s : raw) {
        s = static_cast<float>(noise_source().next());
    }
    // A cutoff of 0 skips that filter; a high cutoff at or above Nyquist is skipped too.
    if (low_hz > 0.0) {
        raw = highpass(std::move(raw), low_hz);
    }
    if (high_hz > 0.0 && high_hz < sample_rate / 2.0) {
        raw = lowpass(std::move(raw), high_hz);
    }
    // Normalizing after filtering makes amp set the peak whatever the band kept.
    raw = normalize(std::move(raw), 1.0);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        raw[i] = static_cast<float>(raw[i] * amp * envelope(shape, t, seconds));
    }
    return raw;
}

Sound click(double seconds, double amp) {
    // A decay constant of a third of the length leaves e^-3 ≈ 5% of the level at the end. There is
    // no attack or release ramp, and everything below 2 kHz is removed.
    return noise(seconds, 2000.0, 0.0, Shape{0.0, seconds / 3.0, 0.0}, amp);
}

} // namespace lodestone::soundgen
