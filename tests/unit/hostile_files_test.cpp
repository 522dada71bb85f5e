// Saved files that are not what they seem: the machine starts at once from the defaults,
// says why on stderr, and at exit leaves a file it could not read as it found it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "machine/state_files.hpp"

namespace lodestone {
namespace {

// A scratch folder under the system temp directory, named by the test and the process id so
// separate test processes do not collide, and emptied when made.
struct Folder {
    explicit Folder(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("lodestone-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    // Owner permissions on game.dat come back first because one test takes them all away. The
    // error_code overloads do not throw, so a failed cleanup cannot escape the destructor.
    ~Folder() {
        std::error_code ignored;
        std::filesystem::permissions(path / "game.dat", std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

std::string content_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Counts CRLF pairs only, resuming two bytes past each hit: "a\r\nb\r\n" gives 2, while a last
// line without CRLF or lines ending in a bare "\n" count nothing.
int lines_of(const std::string& text) {
    int lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

// A start, then Exit with nothing won: both files are saved and the program ends.
struct GameRun {
    RecordingPlatform platform;
    SeededRandom random{5};
    Machine machine;
    std::string stderr_text;
    double start_seconds = 0;

    // An empty first_read leaves the machine without a folder to read first. Stderr is captured
    // around the launch and its first second so the reasons can be searched. start_seconds is
    // wall-clock time, apart from loop time.
    explicit GameRun(const std::filesystem::path& data,
                     const std::filesystem::path& first_read = {})
        : machine(platform, random, data) {
        machine.files->first_read_folder = first_read;
        ::testing::internal::CaptureStderr();
        const auto began = std::chrono::steady_clock::now();
        machine.launch();
        machine.loop.advance_to(machine.loop.now() + 1000);
        start_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        stderr_text = ::testing::internal::GetCapturedStderr();
    }
    // Stderr is captured again because the exit writes its own messages, which are appended to
    // those from the start.
    void exit() {
        ::testing::internal::CaptureStderr();
        machine.choose_menu("Game/Exit");
        stderr_text += ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(machine.ended());
    }
};

TEST(HostileFiles, StartAtOnceFromTheDefaultsAndAreNotSavedOver) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
        const char* reason;
    };
    // Each case plants something at the game.dat path and names the reason the start must print.
    const Case cases[] = {
        {"a FIFO, which would block the opening for ever",
         [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to /dev/zero, which never ends",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a sparse file of 4 GiB",
         [](const std::filesystem::path& p) {
             std::ofstream(p) << "";
             // 4ull << 30 is 4,294,967,296 bytes, grown from an empty file without writing them.
             std::filesystem::resize_file(p, 4ull << 30);
         },
         "larger than 64 KiB"},
        {"a megabyte of line ends",
         [](const std::filesystem::path& p) {
             // 1 << 20 newline bytes is 1,048,576, over the 64 KiB limit even though every byte is
             // only a line end.
             std::ofstream(p, std::ios::binary) << std::string(1 << 20, '\n');
         },
         "larger than 64 KiB"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Folder folder("hostile");
        const auto game = folder.path / "game.dat";
        c.plant(game);
        // symlink_status records a link as a link, not as the type of what it points to, so the
        // check after exit sees whether the link itself was replaced.
        const auto type_before = std::filesystem::symlink_status(game).type();
        // A size is taken only for a regular file. For a link, FIFO or folder it is 0, and the
        // size check after exit is skipped.
        const auto size_before =
            std::filesystem::is_symlink(game) || !std::filesystem::is_regular_file(game)
                ? 0
                : std::filesystem::file_size(game);
        GameRun run(folder.path);
        // Under one real second shows the start neither blocked on the FIFO nor read an endless or
        // huge file.
        EXPECT_LT(run.start_seconds, 1.0);
        EXPECT_NE(run.stderr_text.find("game.dat: it cannot be read"), std::string::npos)
            << run.stderr_text;
        EXPECT_NE(run.stderr_text.find(c.reason), std::string::npos) << run.stderr_text;
        // These are the values the test holds to be the defaults.
        EXPECT_EQ(run.machine.state.money_in, 100);
        EXPECT_EQ(run.machine.state.reel_speed, 1);
        run.exit();
        EXPECT_NE(run.stderr_text.find("game.dat could not be read at start"), std::string::npos)
            << run.stderr_text;
        // The file is as it was; hscore.dat, which was missing, is saved.
        EXPECT_EQ(std::filesystem::symlink_status(game).type(), type_before);
        if (size_before) {
            EXPECT_EQ(std::filesystem::file_size(game), size_before);
        }
        // hscore.dat did not exist, so its 20 CRLF lines show it was written fresh at exit.
        EXPECT_EQ(lines_of(content_of(folder.path / "hscore.dat")), 20);
        EXPECT_TRUE(run.platform.dialogs.empty()); // nothing failed
    }
}

TEST(HostileFiles, AFileThePlayerCannotReadIsStillThereAfterExit) {
    const Folder folder("unreadable");
    const auto game = folder.path / "game.dat";
    {
        MachineState s;
        default_game_state(s);
        s.money_in = 4321;
        std::ofstream(game, std::ios::binary) << game_file_text(s);
    }
    const std::string saved = content_of(game);
    // The file exists but cannot be opened, so the message must give Permission denied rather than
    // call it missing.
    std::filesystem::permissions(game, std::filesystem::perms::none);
    const auto play = [&] {
        GameRun run(folder.path);
        EXPECT_NE(run.stderr_text.find("game.dat: it cannot be read (Permission denied)"),
                  std::string::npos)
            << run.stderr_text;
        EXPECT_EQ(run.stderr_text.find("game.dat: it is missing"), std::string::npos)
            << run.stderr_text;
        run.exit();
    };
    // An effective uid of 0 ignores permission bits, so only an ordinary user can meet the
    // unreadable file.
    if (::geteuid() != 0) {
        play();
    } else {
        // Permissions do not stop the superuser: the game runs as an ordinary user.
        std::filesystem::permissions(folder.path, std::filesystem::perms::all);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group is dropped before the user because, once the uid is no longer 0, setgid
            // would be refused. Exit code 3 marks a failed drop.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
            play();
            // The child's test failures do not reach the parent's results, so they travel back as
            // the exit status.
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // The parent sees the child's save only through the shared folder.
        EXPECT_TRUE(std::filesystem::exists(folder.path / "hscore.dat"));
    }
    // Owner permissions come back so the parent can read the file and compare it byte for byte.
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    EXPECT_EQ(content_of(game), saved);
}

// An installed game: the program folder cannot be written, the saves go to the data folder,
// and on the first run the files beside the program are read.
TEST(HostileFiles, TheProgramFolderIsReadUntilTheDataFolderHasFiles) {
    const Folder program("program");
    const Folder data("data");
    MachineState s;
    default_game_state(s);
    s.money_in = 321;
    s.sound = "off";
    // The program folder holds a saved game with values other than the defaults, while the data
    // folder starts empty.
    std::ofstream(program.path / "game.dat", std::ios::binary) << game_file_text(s);
    const std::string beside_program = content_of(program.path / "game.dat");
    {
        GameRun run(data.path, program.path);
        EXPECT_EQ(run.machine.state.money_in, 321);
        EXPECT_EQ(run.machine.state.sound, "off");
        EXPECT_NE(run.stderr_text.find("read from " + program.path.string() + " and saved to " +
                                       data.path.string()),
                  std::string::npos)
            << run.stderr_text;
        // A changed value before the exit shows where the save lands: the data folder, with the
        // file beside the program unchanged.
        run.machine.state.money_in = 400;
        run.exit();
    }
    EXPECT_EQ(content_of(program.path / "game.dat"), beside_program);
    // The next run reads its own saves.
    GameRun next(data.path, program.path);
    // The program folder is passed again, but 400 shows the run reads the data folder's own save
    // once it has one.
    EXPECT_EQ(next.machine.state.money_in, 400);
    EXPECT_EQ(next.machine.state.sound, "off");
}

} // namespace
} // namespace lodestone
