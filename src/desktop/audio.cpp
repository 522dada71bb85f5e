#include "desktop/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/mman.h>

#include <array>
#include <iostream>

#include "core/surface.hpp"
#include "desktop/music_command.hpp"

namespace lodestone::desktop {
namespace {

// General MIDI soundfonts of the distribution, smallest first.
constexpr std::array<const char*, 2> soundfonts{
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   // timgm6mb-soundfont: small and complete
    "/usr/share/sounds/sf2/default-GM.sf2", // whichever GM soundfont the system chose
};

// Every wave shares this one channel, so a new sound cuts off the one playing.
constexpr int wave_channel = 0;

// How often an open device looks whether it has gone quiet. At the first quiet look it is
// paused; after this many quiet looks in a row (five seconds) it is closed, and its thread
// with it: a paused device still wakes to hand silence to the system.
constexpr int quiet_check_ms = 500;
constexpr int quiet_looks_to_close = 10;

// The mixer does not name the device it opened; it is the one audio device of the program
// that plays (0 when none is found: the device then never sleeps).
SDL_AudioDeviceID playing_device() {
    constexpr SDL_AudioDeviceID last_id = 32;
    for (SDL_AudioDeviceID id = 1; id <= last_id; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    return 0;
}

} // namespace

std::string Audio::soundfont() {
    for (const char* path : soundfonts) {
        std::error_code error;
        if (std::filesystem::exists(path, error)) return path;
    }
    return {};
}

Audio::Audio(std::filesystem::path sounds_folder) : sounds_folder_(std::move(sounds_folder)) {
    // Ctrl+C and the system's end signal stop the game as they stop any program: SDL would
    // otherwise turn them into events nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "lodestone: no sound (" << SDL_GetError() << ")\n";
        return;
    }
    // The device itself is opened for the first sound: start-up waits for nothing.
    open_ = true;
    quiet_check_.setSingleShot(true);
    QObject::connect(&quiet_check_, &QTimer::timeout, [this] { sleep_when_quiet(); });
}

Audio::~Audio() {
    if (!open_) return;
    close_device();
    if (midi_ready_) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::wake() {
    if (!open_) return false;
    if (!device_open_) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            std::cerr << "lodestone: no sound (" << Mix_GetError() << ")\n";
            open_ = false;
            return false;
        }
        Mix_AllocateChannels(1);
        device_open_ = true;
        device_ = playing_device();
    } else if (asleep_) {
        // Resumed before the sound is handed over: its first samples are mixed into the
        // device's next buffer, after the silence it was giving while paused.
        SDL_PauseAudioDevice(device_, 0);
    }
    asleep_ = false;
    quiet_looks_ = 0;
    quiet_check_.start(quiet_check_ms);
    return true;
}

void Audio::sleep_when_quiet() {
    if (!device_open_) return;
    if (Mix_Playing(-1) > 0 || Mix_PlayingMusic()) {
        quiet_looks_ = 0;
        quiet_check_.start(quiet_check_ms);
        return;
    }
    // Paused, then closed, only when its output is silence already: no click.
    if (++quiet_looks_ >= quiet_looks_to_close) {
        close_device();
        return;
    }
    if (device_ != 0 && !asleep_) {
        SDL_PauseAudioDevice(device_, 1);
        asleep_ = true;
    }
    quiet_check_.start(quiet_check_ms);
}

void Audio::close_device() {
    quiet_check_.stop();
    if (!device_open_) return;
    Mix_HaltChannel(-1);
    // The sounds and the tune are in the device's format: read again after it reopens.
    if (tune_) {
        Mix_HaltMusic();
        Mix_FreeMusic(tune_);
        tune_ = nullptr;
    }
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    device_open_ = false;
    device_ = 0;
    asleep_ = true;
}

void Audio::play_wave(const std::string& file) {
    if (!wake()) return;
    auto it = chunks_.find(lower(file));
    if (it == chunks_.end()) {
        const std::filesystem::path path = sounds_folder_ / file;
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        it = chunks_.emplace(lower(file), chunk).first;
    }
    if (it->second) Mix_PlayChannel(wave_channel, it->second, 0);
}

void Audio::music_command(const std::string& text) {
    if (!open_) return;
    const MusicCommand command = parse_music_command(text);
    const bool ours = lower(command.alias) == lower(tune_alias_);
    switch (command.verb) {
    case MusicCommand::Verb::open:
        open_tune(command.path, command.alias);
        break;
    case MusicCommand::Verb::play:
        if (ours) play_tune(command.from);
        break;
    case MusicCommand::Verb::stop:
        if (ours && device_open_) Mix_HaltMusic();
        break;
    case MusicCommand::Verb::close:
        if (ours) close_tune();
        break;
    case MusicCommand::Verb::unknown:
        break;
    }
}

void Audio::open_tune(const std::string& path, const std::string& alias) {
    close_tune();
    std::filesystem::path file = path;
    std::error_code error;
    // The machine names its tune inside its own folder; when that folder is only where
    // the saved files live, the tune is the one in the sounds beside the program.
    if (!std::filesystem::exists(file, error)) file = sounds_folder_ / file.filename();
    if (!std::filesystem::is_regular_file(file, error)) return;
    tune_file_ = file;
    tune_alias_ = alias;
}

void Audio::play_tune(long from) {
    if (!wake()) return;
    if (!tune_) {
        if (!midi_ready_) {
            midi_ready_ = true;
            Mix_Init(MIX_INIT_MID);
            if (const std::string font = soundfont(); !font.empty())
                Mix_SetSoundFonts(font.c_str());
            else
                std::cerr << "lodestone: no General MIDI soundfont found; the tune stays silent\n";
        }
        tune_ = Mix_LoadMUS(tune_file_.string().c_str());
        // The synthesizer pins its soundfont's samples in memory; ordinary memory will do
        // for a tune, and nothing else of the game is pinned.
        munlockall();
        if (!tune_) return;
    }
    Mix_PlayMusic(tune_, 0);
    if (from > 0) Mix_SetMusicPosition(static_cast<double>(from) / 1000);
}

void Audio::close_tune() {
    if (tune_) {
        Mix_HaltMusic();
        Mix_FreeMusic(tune_);
        tune_ = nullptr;
    }
    tune_file_.clear();
    tune_alias_.clear();
}

} // namespace lodestone::desktop
