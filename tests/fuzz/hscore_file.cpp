// Fuzzes the reader of hscore.dat: read or refused, never a crash, a hang or a huge
// allocation; and a table it reads writes back to a file that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "machine/state_files.hpp"
#include "round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lodestone;
    const std::string content(reinterpret_cast<const char*>(data), size);
    MachineState state;
    default_hscore_state(state);
    if (!parse_hscore_file(content, state).empty()) return 0;
    for (int i = 1; i <= 10; ++i)
        if (!fits_a_line(state.hiscore_name[i])) return 0;
    const std::string saved = hscore_file_text(state);
    MachineState again;
    default_hscore_state(again);
    if (!parse_hscore_file(saved, again).empty() || hscore_file_text(again) != saved) std::abort();
    return 0;
}
