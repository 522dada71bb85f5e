// The music device's command language: the four strings the machine sends to its tune.
//   open "PATH" type sequencer  alias mid1
//   play mid1 from 0
//   stop mid1
//   close mid1
#pragma once

#include <string>

namespace lodestone::desktop {

struct MusicCommand {
    enum class Verb { open, play, stop, close, unknown };
    Verb verb = Verb::unknown;
    std::string path;  // open: the tune's file, without its quotes
    std::string alias; // the name the device is known by ("mid1")
    long from = 0;     // play: where to start, in the device's time units
};

// Words are separated by any run of spaces; a double-quoted word may hold spaces; the
// command words are not case-sensitive. Anything the device does not understand is
// Verb::unknown.
MusicCommand parse_music_command(const std::string& text);

} // namespace lodestone::desktop
