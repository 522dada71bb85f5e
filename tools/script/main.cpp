// lodestone-script FILE...: runs scenario files headless in virtual time.
//
// Each file runs in a child process with its own empty program folder, so a handler that
// never returns can be stopped: the parent watches how long the child has been inside one
// handler and calls it a hang after 2 s of real time.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "scenario.hpp"

namespace {

using namespace lodestone::script;
using Clock = std::chrono::steady_clock;

// Shared between the parent and the child running a file.
struct Shared {
    std::atomic<int> line;
    std::atomic<int> depth;                 // handlers running, nested
    std::atomic<long long> handler_started; // steady-clock ns of the outermost handler
};

long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

std::string line_of(const std::string& content, int number) {
    std::istringstream in(content);
    std::string line;
    for (int i = 1; std::getline(in, line); ++i) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (i == number) {
            const auto b = line.find_first_not_of(" \t");
            return b == std::string::npos ? "" : line.substr(b);
        }
    }
    return "";
}

// Runs in the child: prints the file's result and exits 0 when it passed.
[[noreturn]] void run_child(const std::string& path, const std::string& content, Shared* shared) {
    char folder_template[] = "/tmp/lodestone-scn-XXXXXX";
    const char* folder = mkdtemp(folder_template);
    if (!folder) {
        std::printf("FAIL %s:0: \n  could not make a program folder\n", path.c_str());
        std::fflush(stdout);
        _exit(1);
    }
    // The machine's own remarks on stderr (a missing saved file starting from the
    // defaults) are expected in a fresh folder and would only break up the report.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) {}
    Watch watch;
    watch.on_line = [shared](int line) { shared->line = line; };
    watch.on_handler = [shared](bool entering) {
        if (entering) {
            // The start time is written before the depth says a handler runs: the other
            // way round, the watcher could see a handler running since time 0.
            if (shared->depth == 0) shared->handler_started = now_ns();
            ++shared->depth;
        } else {
            --shared->depth;
        }
    };
    const Outcome outcome = run_scenario(
        content, folder, watch, [](const std::string& line) { std::printf("%s\n", line.c_str()); },
        path);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (outcome.passed)
        std::printf("ok %s (%d checks)\n", path.c_str(), outcome.checks);
    else
        std::printf("FAIL %s:%d: %s\n  %s\n", path.c_str(), outcome.line, outcome.line_text.c_str(),
                    outcome.message.c_str());
    std::fflush(stdout);
    _exit(outcome.passed ? 0 : 1);
}

bool run_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::printf("FAIL %s:0: \n  cannot read the file\n", path.c_str());
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string content = buffer.str();

    void* memory =
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::printf("FAIL %s:0: \n  no shared memory\n", path.c_str());
        return false;
    }
    Shared* shared = new (memory) Shared{};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) run_child(path, content, shared);
    if (child < 0) {
        std::printf("FAIL %s:0: \n  could not start a run\n", path.c_str());
        munmap(memory, sizeof(Shared));
        return false;
    }
    int status = 0;
    bool passed = false;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFEXITED(status)) {
                passed = WEXITSTATUS(status) == 0;
            } else {
                const int line = shared->line;
                std::printf("FAIL %s:%d: %s\n  the run crashed (signal %d)\n", path.c_str(), line,
                            line_of(content, line).c_str(), WTERMSIG(status));
            }
            break;
        }
        if (shared->depth > 0 && now_ns() - shared->handler_started.load() > 2'000'000'000LL) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            const int line = shared->line;
            std::printf("FAIL %s:%d: %s\n  hang: a handler did not return within 2 s\n",
                        path.c_str(), line, line_of(content, line).c_str());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::fflush(stdout);
    munmap(memory, sizeof(Shared));
    return passed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lodestone-script FILE...\n");
        return 2;
    }
    // A folder opens like a file and reads as nothing: it would pass with no checks. A
    // FIFO or a device would be read without end.
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const auto status = std::filesystem::status(argv[i], error);
        const char* problem =
            std::filesystem::is_directory(status) ? "is a folder"
            : std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
                ? "is not a regular file"
                : nullptr;
        if (problem) {
            std::fprintf(stderr,
                         "lodestone-script: %s %s, not a scenario file\n"
                         "usage: lodestone-script FILE...\n",
                         argv[i], problem);
            return 2;
        }
    }
    int passed = 0, failed = 0;
    for (int i = 1; i < argc; ++i)
        (run_file(argv[i]) ? passed : failed)++;
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
