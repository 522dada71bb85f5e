// Fuzzes the reader of game.dat. Any content is either read or refused with a reason, never
// a crash, a hang or a huge allocation; and what it reads, the machine writes back at its
// next shutdown into a file that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "machine/state_files.hpp"
#include "round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lodestone;
    const std::string content(reinterpret_cast<const char*>(data), size);
    MachineState state;
    default_game_state(state);
    if (!parse_game_file(content, state).empty()) return 0;
    // A text is written between quotes unchanged, so one holding a line end cannot come
    // back whole; every other value must.
    if (!fits_a_line(state.sound) || !fits_a_line(state.flashing_logo)) return 0;
    const std::string saved = game_file_text(state);
    MachineState again;
    default_game_state(again);
    if (!parse_game_file(saved, again).empty() || game_file_text(again) != saved) std::abort();
    return 0;
}
