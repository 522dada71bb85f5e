// Sound and music through SDL2_mixer. A wave plays on a single channel, cutting off the
// one playing; the tune is a small music device driven by the machine's command strings
// (music_command.hpp) and played with a General MIDI soundfont. With no audio device
// everything stays silent and the game goes on.
#pragma once

#include <filesystem>
#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace lodestone::desktop {

class Audio {
  public:
    // sounds_folder: the folder sounds/ beside the program.
    explicit Audio(std::filesystem::path sounds_folder);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool available() const { return open_; }
    // The alias the tune is open under; empty when no tune is open.
    const std::string& tune_alias() const { return tune_alias_; }

    // Plays sounds/FILE; a missing or unreadable file is skipped.
    void play_wave(const std::string& file);
    // One command for the music device; its result is ignored, as the machine ignores it.
    void music_command(const std::string& command);

    // The soundfont the tune plays with: the first of the distribution's General MIDI
    // soundfonts that exists; empty when there is none.
    static std::string soundfont();

  private:
    void open_tune(const std::string& path, const std::string& alias);
    void close_tune();

    std::filesystem::path sounds_folder_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_; // nullptr: could not be loaded
    Mix_Music* tune_ = nullptr;
    std::string tune_alias_;
};

} // namespace lodestone::desktop
