// Sound and music through SDL2_mixer. A wave plays on a single channel, cutting off the
// one playing; the tune is a small music device driven by the machine's command strings
// (music_command.hpp) and played with a General MIDI soundfont. Opening the tune only
// notes its file: the tune and the soundfont are read when it is first played. The audio
// device is opened for the first sound, paused as soon as nothing plays, closed after five
// quiet seconds, and woken (or opened again) before the next sound is handed to it. With
// no audio device everything stays silent and the game goes on.
#pragma once

#include <QTimer>
#include <cstdint>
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
    // Whether the tune has been read (it is, from its first play on).
    bool tune_loaded() const { return tune_ != nullptr; }
    // Whether the device is paused or closed, with nothing to play.
    bool asleep() const { return asleep_; }
    // Whether the device is open (paused or not).
    bool device_open() const { return device_open_; }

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
    void play_tune(long from);
    // Opens or resumes the device; false when there is no sound.
    bool wake();
    void sleep_when_quiet();
    void close_device();

    std::filesystem::path sounds_folder_;
    bool open_ = false;        // the audio system is there (the device may still fail)
    bool device_open_ = false; // the mixer's device is open
    std::uint32_t device_ = 0; // the mixer's SDL audio device; 0 when it cannot be told
    bool asleep_ = true;
    int quiet_looks_ = 0;
    QTimer quiet_check_;
    bool midi_ready_ = false; // the MIDI player and its soundfont are set up
    std::filesystem::path tune_file_;
    std::map<std::string, Mix_Chunk*> chunks_; // nullptr: could not be loaded
    Mix_Music* tune_ = nullptr;
    std::string tune_alias_;
};

} // namespace lodestone::desktop
