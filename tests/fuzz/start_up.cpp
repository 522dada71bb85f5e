// Fuzzes the start from saved files: whatever game.dat and hscore.dat hold, the machine
// starts, plays for a while, and shuts down saving them again, with no crash, hang or huge
// allocation. The input is game.dat, then a form feed and hscore.dat (missing when the
// input has no form feed).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace {

// One program folder for every input, on a memory file system where there is one, so the
// saves at shutdown cost no disk; removed when the fuzzer ends.
struct Folder {
    Folder() {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        path = base / ("lodestone-fuzz-start-up-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::filesystem::path& folder() {
    static const Folder made;
    return made.path;
}

void write(const std::string& name, const std::string& content) {
    std::ofstream(folder() / name, std::ios::binary | std::ios::trunc) << content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lodestone;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\f');
    write("game.dat", input.substr(0, cut));
    if (cut == std::string::npos)
        std::filesystem::remove(folder() / "hscore.dat");
    else
        write("hscore.dat", input.substr(cut + 1));

    RecordingPlatform platform;
    SeededRandom random(1);
    Machine m(platform, random, folder());
    m.launch();
    while (!m.main.surface.shown() && m.loop.step_until(m.loop.now() + 60'000)) {}
    // A few plays with whatever credit there is, the statistics, a transfer, then the exit.
    for (int play = 0; play < 8; ++play) {
        m.press(m.main.surface, m.main.start);
        m.loop.advance_to(m.loop.now() + 2'500);
    }
    m.choose_menu("Game/Statistics");
    m.press(m.main.surface, m.main.transfer);
    m.loop.advance_to(m.loop.now() + 1'000);
    platform.answers.assign(4, Answer::no);
    m.choose_menu("Game/Exit");
    m.loop.advance_to(m.loop.now() + 1'000);
    return 0;
}
