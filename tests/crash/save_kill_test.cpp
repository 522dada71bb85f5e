// A save killed at any moment leaves each saved file whole: the old content or the new,
// never empty or half-written. A child process saves the machine's state over and over,
// each save a new version; the test kills it with SIGKILL at a random moment, then reads
// both files as the next start would.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "machine/state_files.hpp"

namespace lodestone {
namespace {

// Versions are told apart by money_in (game.dat) and the best score (hscore.dat).
constexpr float first_money_in = 1000;

void set_version(MachineState& s, int version) {
    s.money_in = first_money_in + static_cast<float>(version);
    s.hiscore_value[1] = version % 30000;
    s.hiscore_name[1] = "VERSION " + std::to_string(version);
}

// Runs in the child: saves version after version until it is killed. Tells the parent
// through `ready` once the first save has begun.
[[noreturn]] void save_forever(const std::filesystem::path& folder, int ready) {
    RecordingPlatform platform;
    SeededRandom random;
    Machine machine(platform, random, folder);
    default_game_state(machine.state);
    default_hscore_state(machine.state);
    const char go = 1;
    if (write(ready, &go, 1) != 1) _exit(2);
    for (int version = 1;; ++version) {
        set_version(machine.state, version);
        machine.files->save();
    }
}

class SaveKill : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::current_path() / "save_kill_folder";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(SaveKill, EveryFileIsOldOrNewWholeWhereverTheKillLands) {
    // The first content, as an earlier run left it.
    {
        RecordingPlatform platform;
        SeededRandom random;
        Machine machine(platform, random, folder_);
        default_game_state(machine.state);
        default_hscore_state(machine.state);
        set_version(machine.state, 0);
        machine.files->save();
    }
    std::mt19937 rng(20251212);
    constexpr int kills = 200;
    int mid_save = 0; // kills that left a temporary file: they landed inside a save
    for (int k = 0; k < kills; ++k) {
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_fds[0]);
            save_forever(folder_, pipe_fds[1]);
        }
        close(pipe_fds[1]);
        char go = 0;
        ASSERT_EQ(read(pipe_fds[0], &go, 1), 1);
        close(pipe_fds[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child ended by itself (status " << status << ")";

        // A temporary file left behind (each save makes its own) shows the kill landed
        // inside a save; it is cleared away for the next round.
        bool left_temp = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name != "game.dat" && name != "hscore.dat") {
                left_temp = true;
                std::filesystem::remove(entry.path());
            }
        }
        if (left_temp) ++mid_save;

        // Each file reads whole, and is exactly what the machine writes for its version.
        MachineState game, hscore;
        const std::string game_text = read_whole(folder_ / "game.dat").value_or("");
        ASSERT_EQ(parse_game_file(game_text, game), "") << "kill " << k << ":\n" << game_text;
        EXPECT_EQ(game_text, game_file_text(game)) << "kill " << k;
        EXPECT_GE(game.money_in, first_money_in) << "kill " << k;
        const std::string hscore_text = read_whole(folder_ / "hscore.dat").value_or("");
        ASSERT_EQ(parse_hscore_file(hscore_text, hscore), "") << "kill " << k << ":\n"
                                                              << hscore_text;
        EXPECT_EQ(hscore_text, hscore_file_text(hscore)) << "kill " << k;
        EXPECT_EQ(hscore.hiscore_name[1], "VERSION " + std::to_string(hscore.hiscore_value[1]))
            << "kill " << k;

        // The next start reads the saved values, not the defaults.
        RecordingPlatform platform;
        SeededRandom random;
        Machine next(platform, random, folder_);
        next.files->load();
        EXPECT_EQ(next.state.money_in, game.money_in) << "kill " << k;
    }
    // The kills must have landed inside saves, or this test proves nothing.
    EXPECT_GT(mid_save, kills / 10)
        << "only " << mid_save << " of " << kills << " kills landed inside a save";
    std::printf("%d kills, %d of them inside a save\n", kills, mid_save);
}

} // namespace
} // namespace lodestone
