#include "watchdog.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace lodestone::soak {
namespace {

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Watchdog::Watchdog(const Flight& flight, int bound_ms)
    : flight_(flight), bound_ns_(static_cast<std::int64_t>(bound_ms) * 1'000'000),
      thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    stop_ = true;
    thread_.join();
}

void Watchdog::observe(bool entering) {
    // Only the machine's thread changes the depth; the time is set before the depth so the
    // watching thread never pairs a running handler with an old time.
    if (entering) {
        if (depth_ == 0) entered_ns_ = now_ns();
        ++depth_;
    } else if (depth_ > 0) {
        --depth_;
    }
}

void Watchdog::watch() {
    while (!stop_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (depth_ > 0 && now_ns() - entered_ns_ > bound_ns_) {
            flight_.report("handler-time",
                           "a handler has not returned within " +
                               std::to_string(bound_ns_ / 1'000'000) +
                               " ms of real time: a loop that never ends",
                           "");
            std::error_code ignored;
            std::filesystem::remove_all(flight_.folder(), ignored);
            std::_Exit(1);
        }
    }
}

} // namespace lodestone::soak
