/*
 * Assembles the machine's composite effects from short generated parts: decaying sines, filtered
 * noise bursts and clicks placed at fixed offsets and summed with mix. The longer textures scatter
 * many copies of a small part over time with add_at, drawing offsets, pitches and levels from
 * minstd_rand generators seeded with fixed numbers. hz lets parts be tuned by note name.
 */
#include "sound_parts.hpp"

#include "notes.hpp"
#include "synth.hpp"

#include <cmath>
#include <random>
#include <utility>

namespace lodestone::soundgen {

namespace {

// Fixed seeds keep every build's files identical.
double uniform(std::minstd_rand& rng, double lo, double hi) {
    // minstd_rand yields values from min() to max(), so unit spans 0..1 inclusive and the result
    // spans lo..hi.
    const double unit = static_cast<double>(rng() - std::minstd_rand::min()) /
                        static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    return lo + unit * (hi - lo);
}

// A sine that dies away quickly: the partials of struck metal and wood.
Sound struck(double freq, double decay, double amp) {
    // The pitch stays at freq; the duration handed to glide is five times decay.
    return glide(Instr::Sine, freq, freq, decay * 5.0, Shape{0.0005, decay, 0.005}, amp);
}

void add_at(Sound& out, double at, const Sound& part, double amp) {
    // Rebuilds out as a mix of itself and the part at `at` seconds scaled by amp, so out grows
    // when the part ends past its current length.
    out = mix({{0.0, std::move(out)}, {at, part, amp}});
}

} // namespace

double hz(std::string_view note) {
    // Throws std::invalid_argument on a malformed name, as key_of does.
    return frequency_of(key_of(note));
}

Sound coin_ping(double freq, double amp) {
    // A click plus three partials at 1, 1.87 and 2.61 times freq, each with a shorter decay and a
    // lower level than the one before, all scaled by amp.
    return mix({
        {0.0, click(0.002, 0.5), amp},
        {0.0, struck(freq, 0.05, 1.0), amp},
        {0.0, struck(freq * 1.87, 0.03, 0.6), amp},
        {0.0, struck(freq * 2.61, 0.02, 0.4), amp},
    });
}

Sound coin_drop() {
    // Bounces come 90, 60, 40 and 20 ms apart, each a little higher in pitch and quieter.
    return mix({
        {0.0, coin_ping(2300.0, 1.0)},
        {0.09, coin_ping(2330.0, 0.6)},
        {0.15, coin_ping(2350.0, 0.4)},
        {0.19, coin_ping(2360.0, 0.25)},
        {0.21, coin_ping(2365.0, 0.15)},
    });
}

Sound clunk() {
    // A sine falling from 160 to 45 Hz for the thump, a noise burst and a click, and two faint
    // struck partials 2 ms later.
    return mix({
        {0.0, glide(Instr::Sine, 160.0, 45.0, 0.18, Shape{0.001, 0.05, 0.02})},
        {0.0, noise(0.06, 150.0, 2500.0, Shape{0.0, 0.012, 0.005}), 0.8},
        {0.0, click(0.003, 0.6)},
        {0.002, struck(620.0, 0.02, 0.25)},
        {0.002, struck(1030.0, 0.015, 0.15)},
    });
}

Sound buzzer(double freq, double seconds) {
    const Shape shape{0.005, 0.0, 0.03};
    // Two saws 3% apart beat against each other, and a square an octave below adds weight; the 30
    // Hz tremolo and the 3500 Hz lowpass are applied to the sum.
    Sound raw = mix({
        {0.0, glide(Instr::Saw, freq, freq, seconds, shape)},
        {0.0, glide(Instr::Saw, freq * 1.03, freq * 1.03, seconds, shape)},
        {0.0, glide(Instr::Square, freq / 2.0, freq / 2.0, seconds, shape), 0.7},
    });
    return lowpass(tremolo(std::move(raw), 30.0, 0.4), 3500.0);
}

Sound kaching() {
    // Two noise bursts first, then at 60 ms E7 and A7 chimes a fourth apart.
    return mix({
        {0.0, noise(0.05, 800.0, 6000.0, Shape{0.001, 0.015, 0.01}), 0.7},
        {0.02, noise(0.03, 1500.0, 7000.0, Shape{0.001, 0.01, 0.01}), 0.5},
        {0.06, glide(Instr::Chime, hz("E7"), hz("E7"), 0.8, Shape{0.0005, 0.25, 0.05})},
        {0.06, glide(Instr::Chime, hz("A7"), hz("A7"), 0.8, Shape{0.0005, 0.2, 0.05}), 0.7},
    });
}

Sound drum_roll(double seconds) {
    std::minstd_rand rng(7);
    Sound out;
    // One hit every 35 ms, truncated: 0.4 s gives 11 hits, and anything under 35 ms gives none and
    // an empty sound.
    const int hits = static_cast<int>(seconds / 0.035);
    for (int i = 0; i < hits; ++i) {
        // Rises linearly from 0.3 on the first hit to 1.0 on the last; the max(1, ...) keeps a
        // single hit from dividing by zero, leaving it at 0.3.
        const double swell = 0.3 + 0.7 * i / std::max(1, hits - 1);
        Sound hit = mix({
            {0.0, noise(0.08, 1500.0, 7000.0, Shape{0.001, 0.025, 0.01})},
            {0.0, struck(190.0, 0.02, 0.5)},
        });
        add_at(out, i * 0.035, hit, swell * uniform(rng, 0.8, 1.0));
    }
    return out;
}

Sound crash(double amp) {
    return mix({
        {0.0, noise(1.2, 3000.0, 0.0, Shape{0.001, 0.35, 0.1}), 0.7 * amp},
        {0.0, noise(0.2, 600.0, 4000.0, Shape{0.001, 0.05, 0.05}), 0.4 * amp},
    });
}

Sound crackle(double seconds) {
    std::minstd_rand rng(11);
    Sound out = noise(seconds, 60.0, 400.0, Shape{0.05, seconds / 2.0, 0.1}, 0.3);
    // About 90 ticks per second, each placed at random early enough to start at least 10 ms before
    // the end.
    const int ticks = static_cast<int>(seconds * 90.0);
    for (int i = 0; i < ticks; ++i) {
        const double at = uniform(rng, 0.0, seconds - 0.01);
        // Cubing a uniform draw makes most ticks quiet: a draw of 0.5 gives 0.125, so a level of
        // about 0.26 after the 0.15 floor.
        const double loud = std::pow(uniform(rng, 0.0, 1.0), 3.0);
        add_at(out, at, click(uniform(rng, 0.001, 0.004), 1.0), 0.15 + 0.85 * loud);
    }
    return out;
}

Sound whirr(double seconds) {
    const Shape shape{0.2, 0.0, 0.25};
    Sound motor = mix({
        {0.0, lowpass(glide(Instr::Saw, 55.0, 130.0, seconds, shape), 900.0)},
        {0.0, glide(Instr::Triangle, 220.0, 520.0, seconds, shape), 0.35},
        {0.0, tremolo(noise(seconds, 400.0, 2500.0, shape), 24.0, 0.85), 0.45},
    });
    // The ratchet speeds up with the motor.
    double at = 0.0;
    double gap = 0.07;
    while (at < seconds - 0.3) {
        add_at(motor, at, click(0.003, 1.0), 0.35);
        at += gap;
        // Each gap is 4% shorter than the last, from 70 ms down to a 30 ms floor reached after
        // about 21 clicks; no click starts in the last 0.3 s.
        gap = std::max(0.03, gap * 0.96);
    }
    return motor;
}

Sound applause(double seconds, int claps) {
    std::minstd_rand rng(23);
    Sound out = noise(seconds, 500.0, 4000.0, Shape{0.3, 0.0, 0.8}, 0.12);
    for (int i = 0; i < claps; ++i) {
        // Starts stop 0.12 s short of the end, so each clap of about 98 ms fits. For a 2.6 s crowd
        // the swell rises from 0.5 to 1.0 at one third, drops to about 0.97 and falls toward 0.35.
        const double at = uniform(rng, 0.0, seconds - 0.12);
        // The crowd swells over the first third, then dies away.
        const double swell = at < seconds / 3.0 ? 0.5 + 1.5 * at / seconds : 1.3 - at / seconds;
        // Drawn once per clap, so all three bursts share one cutoff; the draws run in the order
        // start, cutoff, level, and reordering them changes every clap.
        const double low = uniform(rng, 700.0, 1300.0);
        // A clap is a few bursts a hair apart, the palms meeting unevenly.
        Sound clap = mix({
            {0.0, noise(0.012, low, 5000.0, Shape{0.0005, 0.004, 0.002}), 0.7},
            {0.009, noise(0.012, low, 5000.0, Shape{0.0005, 0.004, 0.002}), 0.8},
            {0.018, noise(0.08, low, 4500.0, Shape{0.0005, 0.018, 0.01})},
        });
        add_at(out, at, clap, swell * uniform(rng, 0.4, 1.0));
    }
    return out;
}

Sound coin_shower(double seconds, int coins) {
    std::minstd_rand rng(31);
    Sound out;
    for (int i = 0; i < coins; ++i) {
        // Coins come faster and faster as the pile slides.
        const double at = seconds * 0.8 * std::sqrt(static_cast<double>(i) / coins);
        add_at(out, at, coin_ping(uniform(rng, 2400.0, 3600.0)), uniform(rng, 0.4, 1.0));
    }
    return out;
}

Sound bang() {
    // A broad noise burst over a sine sweeping down from 140 to 40 Hz.
    return mix({
        {0.0, noise(0.3, 80.0, 5000.0, Shape{0.0005, 0.05, 0.03})},
        {0.0, glide(Instr::Sine, 140.0, 40.0, 0.25, Shape{0.001, 0.07, 0.03}), 0.9},
    });
}

} // namespace lodestone::soundgen
