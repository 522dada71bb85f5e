#include "desktop/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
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
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "lodestone: no sound (" << Mix_GetError() << ")\n";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    if (const std::string font = soundfont(); !font.empty())
        Mix_SetSoundFonts(font.c_str());
    else
        std::cerr << "lodestone: no General MIDI soundfont found; the tune stays silent\n";
    open_ = true;
}

Audio::~Audio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    close_tune();
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::play_wave(const std::string& file) {
    if (!open_) return;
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
        if (ours && tune_) {
            Mix_PlayMusic(tune_, 0);
            if (command.from > 0) Mix_SetMusicPosition(static_cast<double>(command.from) / 1000);
        }
        break;
    case MusicCommand::Verb::stop:
        if (ours) Mix_HaltMusic();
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
    tune_ = Mix_LoadMUS(file.string().c_str());
    if (!tune_) return;
    tune_alias_ = alias;
}

void Audio::close_tune() {
    if (!tune_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(tune_);
    tune_ = nullptr;
    tune_alias_.clear();
}

} // namespace lodestone::desktop
