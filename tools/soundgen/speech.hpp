// Spoken lines of the machine ("I like it", "jackpot"...), voiced by espeak-ng.
#pragma once

#include "sound.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace lodestone::soundgen {

struct SpeechLine {
    const char* text;
    const char* voice; // espeak-ng voice with variant, e.g. "en-gb+m3"
    int speed;         // words per minute
    int pitch;         // 0..99, 50 is the voice's own
};

// Runs the speech program for each line. When the program cannot be started the speaker
// says so once and gives up; callers then use their jingle alone.
class Speaker {
  public:
    // `program` is a path or a name looked up on PATH; scratch files go to `scratch_dir`.
    Speaker(std::string program, std::filesystem::path scratch_dir);

    // The line as trimmed, normalized samples at sample_rate, or nothing.
    std::optional<Sound> say(const SpeechLine& line);

  private:
    std::string program_;
    std::filesystem::path scratch_;
    bool usable_ = true;
};

} // namespace lodestone::soundgen
