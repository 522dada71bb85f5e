// The flight recorder of a soak run: the last events before a fault, the seed and the
// virtual time, and the one report a fault prints. The watchdog thread reads it while the
// main thread is stuck inside a handler, so what it shares is guarded.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lodestone::soak {

// h:mm:ss.mmm
std::string clock_text(std::int64_t ms);

class Flight {
  public:
    static constexpr std::size_t kept = 50;

    // What the report names: the seed and the command that replays it.
    void begin_seed(std::uint64_t seed, std::string replay_command);
    void set_start(int start) { start_ = start; }
    // The seed's program folder, which a run that has to end at once removes first.
    void set_folder(std::string folder) {
        std::lock_guard lock(mutex_);
        folder_ = std::move(folder);
    }
    std::string folder() const {
        std::lock_guard lock(mutex_);
        return folder_;
    }
    // Virtual milliseconds since the seed began, across all its starts.
    void set_time(std::int64_t ms) { time_.store(ms, std::memory_order_relaxed); }
    std::int64_t time() const { return time_.load(std::memory_order_relaxed); }

    // One event, as it is dispatched. With tracing on it is also printed at once.
    void record(std::string_view what);
    void set_trace(bool on) { trace_ = on; }

    // Prints the fault report: seed, virtual time, the last events, the check, what it saw,
    // the state of the machine and the replay command.
    void report(std::string_view check, std::string_view detail, std::string_view state) const;

  private:
    mutable std::mutex mutex_;
    std::array<std::string, kept> ring_;
    std::array<std::int64_t, kept> at_{};
    std::size_t count_ = 0; // events recorded this seed
    std::uint64_t seed_ = 0;
    int start_ = 1;
    std::string replay_;
    std::string folder_;
    std::atomic<std::int64_t> time_{0};
    bool trace_ = false;
};

} // namespace lodestone::soak
