/*
 * Records soak events for a fault report. record stores each event's text with its virtual time in
 * a ring of the last kept entries, overwriting the oldest, and echoes it when tracing is on.
 * begin_seed empties the ring for a new seed; report prints the fault, the ring oldest first and
 * the replay command, all under mutex_.
 */
#include "flight.hpp"

#include <cinttypes>
#include <cstdio>

namespace lodestone::soak {

// Hours are unbounded: 3'723'456 ms gives 1:02:03.456.
std::string clock_text(std::int64_t ms) {
    char text[40];
    std::snprintf(text, sizeof text, "%" PRId64 ":%02d:%02d.%03d", ms / 3'600'000,
                  static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    return text;
}

void Flight::begin_seed(std::uint64_t seed, std::string replay_command) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    replay_ = std::move(replay_command);
    count_ = 0;
    start_ = 1;
    time_ = 0;
}

void Flight::record(std::string_view what) {
    // The time is read before the lock is taken, and the echo is printed after the lock is
    // released.
    const std::int64_t now = time();
    {
        std::lock_guard lock(mutex_);
        // Once kept entries are stored, each new one overwrites the oldest.
        const std::size_t slot = count_ % kept;
        ring_[slot].assign(what);
        at_[slot] = now;
        ++count_;
    }
    if (trace_)
        std::printf("%s  %.*s\n", clock_text(now).c_str(), static_cast<int>(what.size()),
                    what.data());
}

void Flight::report(std::string_view check, std::string_view detail, std::string_view state) const {
    std::lock_guard lock(mutex_);
    std::printf("FAULT seed %" PRIu64 " at virtual time %s (start %d of the seed)\n", seed_,
                clock_text(time()).c_str(), start_);
    std::printf("  check: %.*s\n", static_cast<int>(check.size()), check.data());
    std::printf("  %.*s\n", static_cast<int>(detail.size()), detail.data());
    const std::size_t n = count_ < kept ? count_ : kept;
    std::printf("  the last %zu events:\n", n);
    // Starting n entries back from count_ prints the entries oldest first across the ring's wrap.
    for (std::size_t i = count_ - n; i < count_; ++i)
        std::printf("    %s  %s\n", clock_text(at_[i % kept]).c_str(), ring_[i % kept].c_str());
    if (!state.empty())
        std::printf("  the machine then:\n%.*s", static_cast<int>(state.size()), state.data());
    std::printf("  replay: %s\n", replay_.c_str());
    std::fflush(stdout);
}

} // namespace lodestone::soak
