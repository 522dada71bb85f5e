#include "sound_table.hpp"

#include "sound_parts.hpp"
#include "synth.hpp"

#include <utility>

namespace lodestone::soundgen {

namespace {

using enum Instr;

// The usual voice of the machine: a cheery British announcer.
constexpr const char* host = "en-gb+m3";

// Envelopes the table uses more than once.
constexpr Shape blip{0.002, 0.0, 0.02};       // a beep switched on and off crisply
constexpr Shape tap{0.0005, 0.01, 0.005};     // struck, dead within a few hundredths
constexpr Shape ring{0.0005, 0.1, 0.02};      // struck, ringing a little while
constexpr Shape swell_shape{0.01, 0.0, 0.05}; // eases in, holds, eases out

Sound sad_trombone() {
    return melody(Brass, "G4:2 F#4:2 F4:2 E4:7", 0.16, 0.95, -12);
}

} // namespace

std::vector<SoundRow> sound_table() {
    std::vector<SoundRow> rows;
    const auto row = [&rows](const char* file, Sound jingle, std::optional<Spoken> voice = {}) {
        rows.push_back({file, std::move(jingle), std::move(voice)});
    };

    // clang-format off
    // A paid play: a coin lands in the tray, then a bright rising square-wave jingle.
    row("start.wav", mix({{0.0, coin_drop()},
                          {0.28, melody(Square, "C5 E5 G5 C6:4", 0.055)},
                          {0.28, melody(Chime, "C6 E6 G6 C7:4", 0.055), 0.5}}));
    // A reel stops: the brake's mechanical clunk.
    row("reelstop.wav", clunk());
    // A win: glockenspiel fanfare over a square-wave chord.
    row("win.wav", mix({{0.0, melody(Chime, "C6 E6 G6 C7 - G6 C7:5", 0.09)},
                        {0.0, melody(Square, "C5 E5 G5 C6 - G5 C5+E5+G5:5", 0.09), 0.3}}));
    // Each 20p into the bank: one short coin tick.
    row("win2bank.wav", mix({{0.0, click(0.003, 0.6)},
                             {0.0, glide(Sine, 3136.0, 3136.0, 0.07, Shape{0.0005, 0.018, 0.005})},
                             {0.0, glide(Sine, 4699.0, 4699.0, 0.05, tap), 0.4}}));
    // A reel held: relay click and a short high beep.
    row("hold.wav", mix({{0.0, click(0.004)},
                         {0.004, glide(Square, 1319.0, 1319.0, 0.09, blip), 0.6}}));
    // Holds cancelled: a blip falling two octaves.
    row("cancel.wav", glide(Square, 1400.0, 350.0, 0.18, Shape{0.002, 0.0, 0.03}));
    // Bad hold: two blasts of a low buzzer.
    row("badhold.wav", seq({buzzer(98.0, 0.28), silence(0.06), buzzer(98.0, 0.45)}));
    // LET 'EM SPIN / DONT HOLD ANY: "okey doke!" and a plucked answer.
    row("okeydoke.wav", melody(Pluck, "G5 E5 C6:3", 0.08),
        Spoken{{"okey doke!", host, 165, 60}, Place::SpeechFirst});
    // A free spin starts: a quick sparkle, then "I like it!".
    row("like-it.wav", melody(Pulse, "C5 G5 C6:2", 0.06),
        Spoken{{"I like it!", host, 150, 55}, Place::JingleFirst});
    // Start-up and the repeat chance: an organ flourish with a bell on top.
    row("repeat.wav", mix({{0.0, melody(Organ, "G4 C5 E5 G5 E5 G5 C6:4", 0.1)},
                           {0.0, melody(Triangle, "C3:6 G2 C3:3", 0.1), 0.6},
                           {0.6, tone(Chime, hz("C7"), 0.8), 0.4}}));
    // One nudge added: a short rising tone.
    row("addnudge.wav", mix({{0.0, glide(Triangle, 660.0, 990.0, 0.09, blip)},
                             {0.0, glide(Square, 660.0, 990.0, 0.09, blip), 0.2}}));
    // Nudge now: an attention call, up and down twice.
    row("nudgenow.wav", melody(Pulse, "A5 E6 A5 E6:2", 0.07));
    // Nudges used up: a falling "boo-bop".
    row("none.wav", mix({{0.0, melody(Triangle, "E4 C4:2", 0.12)},
                         {0.0, melody(Square, "E3 C3:2", 0.12), 0.25}}));
    // A high glassy ping.
    row("ping.wav", glide(Chime, 1760.0, 1760.0, 0.35, ring));
    // The trail lamp steps on: a tiny two-step blip.
    row("trail.wav", melody(Square, "A5 D6", 0.03, 0.9));
    // The trail held: a glockenspiel trill over a soft organ chord.
    row("trailhld.wav", mix({{0.0, melody(Chime, "E6 G6 E6 G6 E6 G6:2", 0.05)},
                             {0.0, melody(Organ, "C5+E5+G5:7", 0.05), 0.4}}));
    // The bonus selector: a fast run up two octaves of the scale.
    row("bonus.wav", mix({{0.0, melody(Pulse, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7:5", 0.045)},
                          {0.45, tone(Chime, hz("C7"), 0.6), 0.6}}));
    // A pick: one quick woody tick.
    row("pick.wav", mix({{0.0, click(0.002, 0.6)},
                         {0.0, glide(Sine, 2400.0, 2000.0, 0.035, Shape{0.0005, 0.008, 0.005})}}));
    // A choice confirmed: a fifth, then the octave above.
    row("select.wav", mix({{0.0, melody(Square, "G5+C6 C7:2", 0.05)},
                           {0.05, tone(Chime, hz("C7"), 0.3), 0.5}}));
    // Lucky chances: "lucky!" over a glittering glockenspiel swirl.
    row("lucky2.wav", melody(Chime, "C7 G6 E6 C6 E6 G6 C7:3", 0.045),
        Spoken{{"lucky!", host, 155, 70}, Place::Over});
    // A single church bell.
    row("dong.wav", tone(Bell, hz("G4"), 1.6));
    // The win is announced: a two-note doorbell "ding-dong".
    row("back.wav", melody(Chime, "E6:3 C6:6", 0.1));
    // Fast cash: the till rings and the pulse lead dashes upwards.
    row("fastcash.wav", mix({{0.0, kaching()},
                             {0.12, melody(Pulse, "C6 E6 G6 C7 E7:3", 0.035), 0.5}}));
    // The feature board opens: brass fanfare over a drum roll, a cymbal on the last note.
    row("feature.wav", mix({{0.0, drum_roll(0.4), 0.5},
                            {0.0, melody(Brass, "G4 G4 G4 C5:3 G4 C5 E5 G5:7", 0.09)},
                            {0.72, melody(Brass, "C4+E4+G4:7", 0.09), 0.5},
                            {0.72, crash(), 0.5}}));
    // Higher or lower: a pulse swooping up and back down, twice.
    row("hilo.wav", repeat(seq({glide(Pulse, 440.0, 880.0, 0.14, Shape{0.005, 0.0, 0.0}),
                                glide(Pulse, 880.0, 440.0, 0.14, Shape{0.0, 0.0, 0.02})}),
                           2, 0.28));
    // The board lamp moves one square: a woodblock knock.
    row("move.wav", mix({{0.0, click(0.002, 0.5)},
                         {0.0, glide(Sine, 1200.0, 1000.0, 0.1, Shape{0.0005, 0.02, 0.01})},
                         {0.0, glide(Sine, 1850.0, 1800.0, 0.06, tap), 0.5}}));
    // A ladder rung added: a chime leaping a fifth over an upward zip.
    row("add.wav", mix({{0.0, glide(Chime, hz("C6"), hz("C6"), 0.1, Shape{0.0005, 0.06, 0.01})},
                        {0.06, glide(Chime, hz("G6"), hz("G6"), 0.35, ring)},
                        {0.0, glide(Square, 800.0, 1600.0, 0.1, blip), 0.3}}));
    // Exchange: two arpeggios crossing, landing on a chord.
    row("exchange.wav", mix({{0.0, melody(Square, "C5 E5 G5 C6 E6", 0.05)},
                             {0.0, melody(Triangle, "E6 C6 G5 E5 C5", 0.05)},
                             {0.25, melody(Chime, "C6+E6+G6:4", 0.05), 0.8}}));
    // Extra life: a bright rising jingle, then "extra life!".
    row("ext_life.wav", mix({{0.0, melody(Pulse, "C6 E6 G6 C7 G6 C7:3", 0.055)},
                             {0.0, melody(Chime, "- - - - - C7:3", 0.055), 0.5}}),
        Spoken{{"extra life!", host, 150, 55}, Place::JingleFirst});
    // Boost: a saw sweeping up through rushing air to a brass stab.
    row("boost.wav", mix({{0.0, lowpass(glide(Saw, 150.0, 1500.0, 0.7, swell_shape), 5000.0)},
                          {0.0, noise(0.7, 500.0, 6000.0, Shape{0.4, 0.0, 0.1}), 0.3},
                          {0.68, melody(Brass, "C5+G5+C6:4", 0.1)}}));
    // Good shot: "excellent!" and a short brass call.
    row("excelent.wav", melody(Brass, "E5 G5 C6:4", 0.08),
        Spoken{{"excellent!", host, 140, 45}, Place::SpeechFirst});
    // Shots: two bangs and a ricochet whining away.
    row("shots.wav", mix({{0.0, repeat(bang(), 2, 0.18)},
                          {0.3, glide(Sine, 3000.0, 900.0, 0.35, Shape{0.005, 0.15, 0.05}), 0.3}}));
    // Skill stop: three alarm beeps and a high call.
    row("skillstop.wav", melody(Pulse, "E6 - E6 - E6 - A6:4", 0.05, 0.9));
    // Thin ice: the ice cracks under a wobbling fall, and a voice warns "thin ice!".
    row("thinice.wav", mix({{0.0, crackle(0.9)},
                            {0.2, glide(Triangle, 900.0, 300.0, 0.6, Shape{0.01, 0.0, 0.1, 1.0}),
                             0.5}}),
        Spoken{{"thin ice!", host, 130, 40}, Place::Over});
    // Jackpot: "jackpot!" then the big fanfare with drums, cymbal and chimes.
    row("jackpot.wav", mix({{0.0, drum_roll(0.45), 0.5},
                            {0.0, melody(Brass, "C5 C5 C5 G5:3 E5 G5 C6:8", 0.1)},
                            {0.0, melody(Brass, "- - - E4+G4:3 C4+E4:2 C4+E4+G4+C5:8", 0.1), 0.45},
                            {0.7, crash()},
                            {0.7, melody(Chime, "C7 G6 E6 G6 C7 E7 G7 C8:3", 0.06), 0.35}}),
        Spoken{{"jackpot!", host, 130, 45}, Place::SpeechFirst});
    // Collect: coins pour into the tray, then a chime.
    row("collect.wav", mix({{0.0, coin_shower(0.9, 16)},
                            {0.75, tone(Chime, hz("C7"), 0.6), 0.5}}));
    // A bonus win: a short square and glockenspiel fanfare.
    row("bonuswin.wav", mix({{0.0, melody(Square, "G5 C6 E6 G6 E6 G6:3", 0.065)},
                             {0.0, melody(Chime, "G5 C6 E6 G6 E6 G6:3", 0.065), 0.5}}));
    // The mystery panel: a theremin asking a question, rising and bending back.
    row("question.wav", seq({glide(Sine, 330.0, 660.0, 0.5, Shape{0.05, 0.0, 0.0, 0.5}),
                             glide(Sine, 660.0, 590.0, 0.35, Shape{0.0, 0.0, 0.1, 0.5})}));
    // The dice spinning: a whirring motor with its ratchet.
    row("reelspin.wav", whirr(1.5));
    // Game over, in five moods: the sad trombone.
    row("gameover.wav", sad_trombone(),
        Spoken{{"game over", host, 130, 40}, Place::SpeechFirst});
    // Game over, deep and slow, with a falling mellow lament.
    row("gameover1.wav", mix({{0.0, melody(Triangle, "C4:2 B3:2 Bb3:2 A3:6", 0.14)},
                              {0.0, lowpass(melody(Square, "C4:2 B3:2 Bb3:2 A3:6", 0.14), 900.0),
                               0.5}}),
        Spoken{{"game over", "en-gb+m7", 110, 20}, Place::SpeechFirst});
    // Game over: a bomb whistles down and lands, "oh no, game over!".
    row("gameover2.wav", seq({glide(Sine, 1400.0, 250.0, 0.7, Shape{0.02, 0.0, 0.02}), clunk()}),
        Spoken{{"oh no, game over!", host, 160, 60}, Place::JingleFirst});
    // Game over, a lady's voice over a tumbling arpeggio.
    row("gameover3.wav", melody(Pulse, "C6 G5 E5 C5 G4 C4:6", 0.08),
        Spoken{{"game over", "en-gb+f3", 140, 60}, Place::Over});
    // Game over, kindly, and a plucked sigh.
    row("gameover4.wav", melody(Pluck, "E5 D5 C5 G4 C4:4", 0.12),
        Spoken{{"game over. better luck next time!", host, 170, 50}, Place::Over});
    // A new high score: the crowd applauds.
    row("clap.wav", applause(2.6, 70));
    // clang-format on
    return rows;
}

namespace {

// Brings a sound to the machine's level: peaks at -1.4 dBFS, but steady buzzes and squares
// held down to an average (RMS) of -12 dBFS so they do not shout over the chimes.
Sound level(Sound sound) {
    constexpr double peak_level = 0.85;
    constexpr double loudest_rms = 0.25;
    sound = normalize(std::move(sound), peak_level);
    const double rms = rms_of(sound);
    return rms > loudest_rms ? gain(std::move(sound), loudest_rms / rms) : sound;
}

} // namespace

Sound render(const SoundRow& row, Speaker& speaker) {
    Sound jingle = level(row.jingle);
    std::optional<Sound> voice = row.voice ? speaker.say(row.voice->line) : std::nullopt;
    if (!voice) {
        return declick(std::move(jingle));
    }
    const double spoken = seconds_of(*voice);
    const double heard = seconds_of(jingle);
    Sound out;
    switch (row.voice->place) {
    case Place::SpeechFirst:
        out = mix({{0.0, std::move(*voice)}, {spoken - 0.05, std::move(jingle), 0.8}});
        break;
    case Place::JingleFirst:
        out = mix({{0.0, std::move(jingle), 0.8}, {heard * 0.85, std::move(*voice)}});
        break;
    case Place::Over:
        out = mix({{0.0, std::move(jingle), 0.4}, {0.1, std::move(*voice)}});
        break;
    }
    return declick(level(std::move(out)));
}

} // namespace lodestone::soundgen
