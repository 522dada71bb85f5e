// Mono sample buffers and the operations that arrange them in time.
#pragma once

#include <initializer_list>
#include <vector>

namespace lodestone::soundgen {

// Every wave file is written at this rate, 16-bit mono.
inline constexpr int sample_rate = 44100;

// Mono samples in the range -1..1 at sample_rate.
using Sound = std::vector<float>;

// One sound placed at a time offset (seconds) with its own gain.
struct Layer {
    double at;
    Sound sound;
    double gain = 1.0;
};

int samples_for(double seconds);
double seconds_of(const Sound& sound);

Sound silence(double seconds);
// The sounds one after another.
Sound seq(std::initializer_list<Sound> parts);
// The layers added together; the result is as long as the latest ending layer.
Sound mix(std::initializer_list<Layer> layers);
// The sound repeated `count` times, one start every `period` seconds (overlaps add).
Sound repeat(const Sound& sound, int count, double period);
Sound gain(Sound sound, double factor);
// Adds `taps` fading copies, each `delay` seconds after the last and `feedback` times as loud.
Sound echo(const Sound& sound, double delay, double feedback, int taps);
// Amplitude wobble: depth 0..1 at `rate` Hz.
Sound tremolo(Sound sound, double rate, double depth);
// Linear fade over the last `seconds` of the sound.
Sound fade_out(Sound sound, double seconds);
// Two cascaded one-pole filters.
Sound lowpass(Sound sound, double cutoff_hz);
Sound highpass(Sound sound, double cutoff_hz);
// Scales the sound so its largest sample is `peak`; a silent sound is left alone.
Sound normalize(Sound sound, double peak);
// Short fades at both ends so the sound starts and stops without a click.
Sound declick(Sound sound);

float peak_of(const Sound& sound);
double rms_of(const Sound& sound);

} // namespace lodestone::soundgen
