// lodestone-soak: random play on the headless machine, every event checked.
//
//   lodestone-soak [--seeds N] [--first-seed S] [--hours H | --minutes M] [--jobs N]
//   lodestone-soak --seed S [--hours H | --minutes M] --replay
//
// Each seed boots a fresh machine in its own program folder and plays it at random for
// the span of virtual time. A broken invariant prints the seed, the virtual time, the last
// 50 events, the check and the command that replays the seed event for event; the run
// then goes on with the next seed and exits non-zero at the end.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "soak_run.hpp"

namespace {

using namespace lodestone::soak;
using lodestone::Millis;

[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr,
                 "lodestone-soak: %s\n"
                 "usage: lodestone-soak [--seeds N] [--first-seed S] [--hours H | --minutes M]\n"
                 "                      [--jobs N] [--watchdog-ms MS]\n"
                 "       lodestone-soak --seed S [--hours H | --minutes M] --replay\n",
                 problem);
    std::exit(2);
}

const char* value_of(int& i, int argc, char** argv) {
    if (i + 1 >= argc) usage((std::string(argv[i]) + " needs a value").c_str());
    return argv[++i];
}

// A whole number from `least` to `most`, digits only: no sign, no fraction, no overflow.
std::uint64_t whole_arg(int& i, int argc, char** argv, std::uint64_t least, std::uint64_t most) {
    const std::string option = argv[i];
    const char* text = value_of(i, argc, argv);
    const std::string range = option + " takes a whole number from " + std::to_string(least) +
                              " to " + std::to_string(most) + ", not " + text;
    if (*text < '0' || *text > '9') usage(range.c_str());
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || v < least || v > most) usage(range.c_str());
    return v;
}

// The most virtual time one seed may run: far beyond any soak, far below an overflow.
constexpr double longest_span_hours = 100'000;

// A span of virtual time above 0, given in units of `unit_ms`.
Millis span_arg(int& i, int argc, char** argv, double unit_ms) {
    const std::string option = argv[i];
    const char* text = value_of(i, argc, argv);
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    const double ms = v * unit_ms;
    if (end == text || *end != '\0' || !std::isfinite(v) || ms < 1 ||
        ms > longest_span_hours * 3'600'000)
        usage((option + " takes a span above 0 and at most " +
               std::to_string(static_cast<long>(longest_span_hours)) + " hours, not " + text)
                  .c_str());
    return static_cast<Millis>(ms);
}

constexpr std::uint64_t most_seeds = 1'000'000;
constexpr std::uint64_t most_jobs = 1024;

Options parse(int argc, char** argv) {
    Options o;
    const std::uint64_t any = std::numeric_limits<std::uint64_t>::max();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seeds")
            o.seeds = static_cast<int>(whole_arg(i, argc, argv, 1, most_seeds));
        else if (a == "--first-seed")
            o.first_seed = whole_arg(i, argc, argv, 0, any);
        else if (a == "--seed") {
            o.first_seed = whole_arg(i, argc, argv, 0, any);
            o.seeds = 1;
        } else if (a == "--hours")
            o.span_ms = span_arg(i, argc, argv, 3'600'000);
        else if (a == "--minutes")
            o.span_ms = span_arg(i, argc, argv, 60'000);
        else if (a == "--jobs")
            o.jobs = static_cast<int>(whole_arg(i, argc, argv, 1, most_jobs));
        else if (a == "--watchdog-ms")
            o.watchdog_ms = static_cast<int>(whole_arg(i, argc, argv, 1, 3'600'000));
        else if (a == "--replay")
            o.replay = true;
        else if (a == "--debug-fault") {
            if (i + 1 >= argc) usage("--debug-fault needs a name");
            o.debug_fault = argv[++i];
        } else
            usage(("unknown option " + a).c_str());
    }
    if (o.first_seed > any - static_cast<std::uint64_t>(o.seeds - 1))
        usage("the seeds run past the largest seed");
    // A job with no seed to run would only cost a process.
    o.jobs = std::min(o.jobs, o.seeds);
    if (o.replay) o.jobs = 1;
    return o;
}

// What a run of seeds adds up to.
struct Totals {
    long seeds = 0, faults = 0, events = 0, starts = 0, plays = 0, pay_steps = 0, transfers = 0,
         probes = 0;
    Millis virtual_ms = 0;
    std::size_t max_enabled = 0;
    ReachCounts reach = empty_counts();

    void add(const SeedFigures& f) {
        ++seeds;
        faults += f.passed ? 0 : 1;
        events += f.events;
        starts += f.starts;
        plays += f.plays;
        pay_steps += f.pay_steps;
        transfers += f.transfers;
        probes += f.probes;
        virtual_ms += f.virtual_ms;
        max_enabled = std::max(max_enabled, f.max_enabled_timers);
        add_counts(reach, f.reach);
    }
};

// One seed's figures as a line that a parent process reads back: the figures, then the
// reach counts.
std::string encode(std::uint64_t seed, const SeedFigures& f) {
    char line[256];
    std::snprintf(line, sizeof line, "%" PRIu64 " %d %ld %lld %ld %ld %ld %ld %ld %zu ", seed,
                  f.passed ? 1 : 0, f.events, static_cast<long long>(f.virtual_ms), f.starts,
                  f.plays, f.pay_steps, f.transfers, f.probes, f.max_enabled_timers);
    return line + encode_counts(f.reach) + "\n";
}

bool decode(const std::string& line, std::uint64_t& seed, SeedFigures& f) {
    int passed = 0;
    long long virtual_ms = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "%" SCNu64 " %d %ld %lld %ld %ld %ld %ld %ld %zu%n", &seed,
                    &passed, &f.events, &virtual_ms, &f.starts, &f.plays, &f.pay_steps,
                    &f.transfers, &f.probes, &f.max_enabled_timers, &used) != 10)
        return false;
    f.passed = passed != 0;
    f.virtual_ms = virtual_ms;
    return decode_counts(std::string_view(line).substr(static_cast<std::size_t>(used)), f.reach);
}

void print_seed(std::uint64_t seed, const SeedFigures& f) {
    std::printf("seed %" PRIu64 ": %s, %s virtual, %ld events, %ld starts, %ld plays\n", seed,
                f.passed ? "ok" : "FAULT", clock_text(f.virtual_ms).c_str(), f.events, f.starts,
                f.plays);
    std::fflush(stdout);
}

// Runs the seeds first, first + step, first + 2 step, ...; calls back with each result.
template <class Report>
void run_seeds(const Options& o, std::uint64_t first, int step, Report&& report) {
    Flight flight;
    Watchdog watchdog(flight, o.watchdog_ms);
    // Counted from the first seed, so a run that ends on the largest seed never wraps.
    for (std::uint64_t k = first - o.first_seed; k < static_cast<std::uint64_t>(o.seeds);
         k += static_cast<std::uint64_t>(step))
        report(o.first_seed + k, run_seed(o, o.first_seed + k, flight, watchdog));
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    const auto began = std::chrono::steady_clock::now();
    Totals totals;

    if (o.jobs == 1) {
        run_seeds(o, o.first_seed, 1, [&](std::uint64_t seed, const SeedFigures& f) {
            totals.add(f);
            print_seed(seed, f);
        });
    } else {
        // Each job runs every jobs-th seed in a process of its own and writes one line per
        // seed to its pipe; a job that dies (a sanitizer report, the watchdog) counts as a
        // fault of the seed it was running.
        struct Job {
            pid_t pid;
            FILE* from;
        };
        std::vector<Job> jobs;
        std::fflush(stdout);
        for (int j = 0; j < o.jobs; ++j) {
            int fds[2];
            if (pipe(fds) != 0) usage("no pipe");
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                FILE* to = fdopen(fds[1], "w");
                run_seeds(o, o.first_seed + static_cast<std::uint64_t>(j), o.jobs,
                          [&](std::uint64_t seed, const SeedFigures& f) {
                              print_seed(seed, f);
                              std::fputs(encode(seed, f).c_str(), to);
                              std::fflush(to);
                          });
                std::fclose(to);
                std::fflush(stdout);
                _exit(0);
            }
            close(fds[1]);
            jobs.push_back({pid, fdopen(fds[0], "r")});
        }
        for (Job& job : jobs) {
            char* line = nullptr;
            std::size_t capacity = 0;
            long reported = 0;
            while (getline(&line, &capacity, job.from) > 0) {
                std::uint64_t seed = 0;
                SeedFigures f;
                if (decode(line, seed, f)) {
                    totals.add(f);
                    ++reported;
                }
            }
            std::free(line);
            std::fclose(job.from);
            int status = 0;
            waitpid(job.pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::printf("a job died (%s %d) after %ld of its seeds; the next of them "
                            "faulted\n",
                            WIFSIGNALED(status) ? "signal" : "exit",
                            WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), reported);
                ++totals.seeds;
                ++totals.faults;
            }
        }
    }

    const double real_s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double hours = static_cast<double>(totals.virtual_ms) / 3'600'000.0;
    std::printf("soak: %ld seeds, %.2f virtual hours, %ld events, %ld starts, %ld plays, "
                "%ld wins paid in 20p steps, %ld transfers, %ld liveness probes\n",
                totals.seeds, hours, totals.events, totals.starts, totals.plays, totals.pay_steps,
                totals.transfers, totals.probes);
    std::printf("soak: most timers running at once: %zu\n", totals.max_enabled);
    std::printf("soak: %.1f s real, %.0f events/s, virtual time %.0fx real time\n", real_s,
                static_cast<double>(totals.events) / real_s,
                static_cast<double>(totals.virtual_ms) / 1000.0 / real_s);
    std::printf("soak: faults found: %ld\n", totals.faults);
    print_counts(stdout, totals.reach);
    std::printf("%ld passed, %ld failed\n", totals.seeds - totals.faults, totals.faults);
    return totals.faults == 0 ? 0 : 1;
}
