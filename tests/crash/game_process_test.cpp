// The game as a real process with no screen and no sound: a termination signal (a logout,
// a Ctrl+C, a kill) saves both files as Exit does and ends; a second copy started on the
// same data folder is turned away, and a copy that crashed leaves no lock behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "machine/state_files.hpp"

namespace lodestone {
namespace {

using Clock = std::chrono::steady_clock;

// What the game says once it has read its saved state: the main board is loading.
constexpr const char* loaded = "saved to ";

class Game {
  public:
    explicit Game(const std::filesystem::path& folder) {
        int err[2];
        if (pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(err[1], STDERR_FILENO);
            close(err[0]);
            close(err[1]);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("LODESTONE_DATA_DIR", folder.c_str(), 1);
            unsetenv("LODESTONE_SCREENSHOT");
            unsetenv("LODESTONE_WINDOW_TOUR");
            execl(LODESTONE_GAME, "lodestone", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(err[1]);
        err_ = err[0];
    }
    ~Game() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (err_ >= 0) close(err_);
    }

    // Reads the game's stderr until it holds `text`; false after `seconds` or at its end.
    bool says(const std::string& text, double seconds = 60) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (said_.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{err_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(err_, buffer, sizeof buffer);
            if (n <= 0) return false;
            said_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    const std::string& said() const { return said_; }

    void signal(int number) { kill(pid_, number); }

    // The wait status once the game has ended, or -1 when it is still running after
    // `seconds` (it is then killed).
    int ended_within(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return status;
            }
            said_ready();
            usleep(20'000);
        }
        return -1;
    }

  private:
    // Keeps the pipe drained so the game never blocks on a full stderr.
    void said_ready() {
        pollfd p{err_, POLLIN, 0};
        while (poll(&p, 1, 0) > 0) {
            char buffer[4096];
            const ssize_t n = read(err_, buffer, sizeof buffer);
            if (n <= 0) break;
            said_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int err_ = -1;
    bool ended_ = false;
    std::string said_;
};

class GameProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::current_path() /
                  ("game_process_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A game.dat as a player's editor might leave it: LF line ends, a bare decimal. The
    // game's own save writes CR LF, so a rewrite shows.
    void plant_game_file() {
        std::ofstream(folder_ / "game.dat", std::ios::binary)
            << "123.5\n80\n0\n125\n0\n0\n0\n0\n0\n3\n4\n5\n2\n\"off\"\n\"no\"\n3\n";
    }
    // The saved game.dat, read as the next start reads it.
    MachineState saved_game() {
        MachineState s;
        const std::string text = read_whole(folder_ / "game.dat").value_or("");
        EXPECT_EQ(parse_game_file(text, s), "") << text;
        EXPECT_NE(text.find("\r\n"), std::string::npos) << "game.dat was not saved:\n" << text;
        return s;
    }

    std::filesystem::path folder_;
};

TEST_F(GameProcess, TerminationSignalsSaveBothFilesAndEnd) {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(number));
        std::filesystem::remove(folder_ / "hscore.dat");
        plant_game_file();
        Game game(folder_);
        ASSERT_TRUE(game.says(loaded)) << game.said();
        game.signal(number);
        const int status = game.ended_within(30);
        ASSERT_NE(status, -1) << "the game did not end:\n" << game.said();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << game.said();
        const MachineState s = saved_game();
        EXPECT_EQ(s.money_in, 123.5f);
        EXPECT_EQ(s.sound, "off");
        EXPECT_EQ(s.reel_position[3], 5);
        EXPECT_EQ(s.led_colour, 3);
        EXPECT_TRUE(read_whole(folder_ / "hscore.dat").has_value());
    }
}

TEST_F(GameProcess, ASecondCopyIsTurnedAwayAndACrashLeavesNoLock) {
    plant_game_file();
    auto first = std::make_unique<Game>(folder_);
    ASSERT_TRUE(first->says(loaded)) << first->said();
    {
        Game second(folder_);
        ASSERT_TRUE(second.says("Lodestone is already running")) << second.said();
        // It never read the state, so it has nothing to save over the first copy's.
        EXPECT_EQ(second.said().find(loaded), std::string::npos) << second.said();
    } // closed while its message box waits
    // The first copy crashes: the system lets go of its lock.
    first.reset();
    Game third(folder_);
    ASSERT_TRUE(third.says(loaded)) << third.said();
    third.signal(SIGTERM);
    ASSERT_NE(third.ended_within(30), -1) << third.said();
    EXPECT_EQ(saved_game().money_in, 123.5f);
}

} // namespace
} // namespace lodestone
