// lodestone-rtp: what the machine really pays. Plays fresh headless machines with a named
// player strategy across many seeds on a few threads, and reports the return to player
// with its interval, the steering of payout_percent, the hit rate and the outcomes, how
// long £5 lasts, and the speed; --plot draws the charts.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "plots.hpp"
#include "report.hpp"
#include "runner.hpp"
#include "strategy.hpp"

namespace {

using namespace lodestone::rtp;

// The text shown after every argument error and by --help. The option checks in main repeat its
// ranges and defaults.
const char* const usage =
    "usage: lodestone-rtp [--strategy NAME[,NAME...]|all] [--plays N | --hours H]\n"
    "                     [--seeds S] [--first-seed N] [--jobs J] [--gamble-to POUNDS]\n"
    "                     [--target POUNDS] [--plot DIR]\n"
    "  strategies: plain, holder, gambler, ladder, random\n"
    "  --plays N: paid plays in all, shared out over the seeds (default 20000)\n"
    "  --hours H: virtual hours in all instead, shared out over the seeds\n";

// Exit status 2 marks a usage error, kept apart from status 1, which main returns when a seed or
// the charts fail.
[[noreturn]] void usage_error(const std::string& what) {
    std::cerr << "lodestone-rtp: " << what << "\n" << usage;
    std::exit(2);
}

// std::stol throws on text with no digits or out of range. The catch turns that into used = 0, so
// all bad input ends in one error message.
long whole(const std::string& text, const char* option, long low, long high) {
    std::size_t used = 0;
    long v = 0;
    try {
        v = std::stol(text, &used);
    } catch (...) {
        used = 0;
    }
    // used != text.size() rejects trailing characters, so "12x" fails even though stol would read
    // the 12.
    if (used == 0 || used != text.size() || v < low || v > high)
        usage_error(std::string(option) + " takes a whole number from " + std::to_string(low) +
                    " to " + std::to_string(high) + ", not \"" + text + "\"");
    return v;
}

double amount(const std::string& text, const char* option, double low, double high) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (...) {
        used = 0;
    }
    // The negated range test also rejects NaN, since any comparison with NaN is false.
    if (used == 0 || used != text.size() || !(v >= low && v <= high))
        usage_error(std::string(option) + " takes a number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not \"" + text + "\"");
    return v;
}

// A trailing comma gives no empty item, but "a,,b" gives one, and the strategy check in main then
// rejects it by name.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        out.push_back(item);
    return out;
}

// The machine's remarks at start-up (no saved files yet in a fresh folder) would fill the
// screen: stderr is quiet while the seeds run.
class QuietStderr {
  public:
    // stderr is flushed before the switch, so earlier buffered text still goes to the real stderr.
    // fd 2 is then pointed at /dev/null, with a copy of the original kept in kept_.
    QuietStderr() {
        std::fflush(stderr);
        kept_ = dup(2);
        const int null = ::open("/dev/null", O_WRONLY);
        // If /dev/null cannot be opened, stderr is left as it was and the run simply isn't quiet.
        if (null >= 0) {
            dup2(null, 2);
            ::close(null);
        }
    }
    // Flushing here first sends text written while quiet to /dev/null rather than into the
    // restored stderr. If dup failed, kept_ is -1 and nothing is restored.
    ~QuietStderr() {
        std::fflush(stderr);
        if (kept_ >= 0) {
            dup2(kept_, 2);
            ::close(kept_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int kept_ = -1;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> strategies{"plain"};
    long plays = 20'000, seeds = 20, jobs = 1;
    long first_seed = 1;
    double hours = 0;
    RunOptions base;
    std::string plot_dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--strategy") {
            const std::string v = value();
            strategies = v == "all" ? strategy_names() : split(v);
            for (const std::string& s : strategies)
                if (std::find(strategy_names().begin(), strategy_names().end(), s) ==
                    strategy_names().end())
                    usage_error("no strategy named \"" + s + "\"");
            if (strategies.empty()) usage_error("--strategy needs a name");
        } else if (arg == "--plays") {
            // --plays sets hours back to 0 and --hours leaves plays alone. So whichever of the two
            // comes last on the command line decides the run.
            plays = whole(value(), "--plays", 1, 1'000'000'000);
            hours = 0;
        } else if (arg == "--hours") {
            hours = amount(value(), "--hours", 0.001, 1'000'000);
        } else if (arg == "--seeds") {
            seeds = whole(value(), "--seeds", 1, 100'000);
        } else if (arg == "--first-seed") {
            first_seed = whole(value(), "--first-seed", 0, 1'000'000'000'000);
        } else if (arg == "--jobs") {
            jobs = whole(value(), "--jobs", 1, 256);
        } else if (arg == "--gamble-to") {
            base.gamble_to = amount(value(), "--gamble-to", 0, 15);
        } else if (arg == "--target") {
            base.target = amount(value(), "--target", 0.2, 1'000'000);
        } else if (arg == "--plot") {
            plot_dir = value();
        } else if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else {
            usage_error("unknown option " + arg);
        }
    }
    if (!plot_dir.empty() && !plots_available())
        usage_error("this build has no plotting (Qt's painter was not found)");
    if (hours > 0) {
        // Virtual time is shared evenly over the seeds: 1 hour over 20 seeds gives 180 000 ms
        // each. Too small a share truncates to 0, which the next check rejects.
        base.span_ms =
            static_cast<lodestone::Millis>(hours * 3'600'000.0 / static_cast<double>(seeds));
        base.plays = 0;
        if (base.span_ms < 1) usage_error("--hours leaves no time for each seed");
    } else {
        if (plays < seeds) usage_error("--plays must be at least one play per seed");
        // Integer division drops the remainder: 20 005 plays over 20 seeds gives 1 000 each.
        // series_every is then 1 000 / 200 = 5.
        base.plays = plays / seeds;
        // About two hundred points of payout_percent per seed.
        base.series_every = std::max<long>(1, base.plays / 200);
    }
    // More threads than seeds would only find no seed left to claim.
    jobs = std::min(jobs, seeds);

    std::vector<Summary> all;
    std::optional<std::string> failure;
    for (const std::string& name : strategies) {
        Summary summary;
        summary.strategy = name;
        summary.target = base.target;
        summary.jobs = static_cast<int>(jobs);
        // Sized before any thread starts, so the vector never reallocates. Each thread writes only
        // the slot of the index it claimed, so the slots need no lock.
        summary.seeds.resize(static_cast<std::size_t>(seeds));
        RunOptions options = base;
        options.strategy = name;
        std::atomic<long> next{0};
        std::mutex failed;
        const auto began = std::chrono::steady_clock::now();
        {
            // Scoped to end after every thread has joined, so stderr is back before any failure
            // message below is printed.
            QuietStderr quiet;
            const auto work = [&] {
                // Each fetch of next hands out a distinct seed index. A thread stops once an index
                // reaches seeds, whether by running out or because a failure set next to seeds.
                for (long k = next++; k < seeds; k = next++) {
                    const auto seed = static_cast<std::uint64_t>(first_seed + k);
                    try {
                        summary.seeds[static_cast<std::size_t>(k)] = run_seed(options, seed);
                    } catch (const std::exception& e) {
                        // Only the first failure's message is kept. Setting next to seeds makes
                        // every thread stop after the seed it is working on.
                        std::lock_guard lock(failed);
                        if (!failure) failure = e.what();
                        next = seeds;
                    }
                }
            };
            std::vector<std::thread> threads;
            for (long j = 0; j < jobs; ++j)
                threads.emplace_back(work);
            for (std::thread& t : threads)
                t.join();
        }
        // Wall time covers all threads together for this strategy, not the sum of the seed times.
        summary.wall_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // The first failure stops the whole run, including strategies not yet tried, before any
        // report or chart for the failing strategy.
        if (failure) {
            std::cerr << "lodestone-rtp: FAILED: " << *failure << "\n";
            return 1;
        }
        print_report(std::cout, summary);
        std::cout << std::flush;
        all.push_back(std::move(summary));
    }
    // The comparison and the charts take every strategy's summary, so they come only after the
    // last strategy has finished.
    print_comparison(std::cout, all);
    if (!plot_dir.empty()) {
        std::string error;
        if (!write_plots(plot_dir, all, error)) {
            std::cerr << "lodestone-rtp: " << error << "\n";
            return 1;
        }
        std::cout << "Charts written to " << plot_dir << "\n";
    }
    return 0;
}
