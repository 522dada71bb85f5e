// Two copies of the machine saving into one folder at the same moment: every save lands
// (none reports a failure), and the files are whole, the last save of one copy or the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "machine/state_files.hpp"

namespace lodestone {
namespace {

constexpr int saves = 300;

// Runs in a child: waits for the start, saves `saves` times, exits with the number of
// saves that failed.
[[noreturn]] void save_many(const std::filesystem::path& folder, int go, float base) {
    RecordingPlatform platform;
    SeededRandom random;
    Machine machine(platform, random, folder);
    default_game_state(machine.state);
    default_hscore_state(machine.state);
    char byte = 0;
    if (read(go, &byte, 1) != 1) _exit(100);
    for (int version = 1; version <= saves; ++version) {
        machine.state.money_in = base + static_cast<float>(version);
        machine.files->save();
    }
    _exit(static_cast<int>(std::min<std::size_t>(platform.dialogs.size(), 99)));
}

TEST(SaveRace, TwoCopiesSavingAtOnceBothLand) {
    const auto folder = std::filesystem::current_path() / "save_race_folder";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const float bases[] = {1000, 5000};
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            close(go[1]);
            save_many(folder, go[0], bases[c]);
        }
    }
    close(go[0]);
    const char start[2] = {1, 1};
    ASSERT_EQ(write(go[1], start, 2), 2);
    close(go[1]);
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in one copy";
    }
    MachineState last;
    const std::string text = read_whole(folder / "game.dat").value_or("");
    ASSERT_EQ(parse_game_file(text, last), "") << text;
    EXPECT_EQ(text, game_file_text(last));
    EXPECT_TRUE(last.money_in == bases[0] + saves || last.money_in == bases[1] + saves)
        << last.money_in;
    // Nothing but the two files is left.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 2);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace lodestone
