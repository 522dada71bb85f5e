// The handler watchdog: a thread that watches how long the machine has been inside one
// handler in real time. A handler that does not return within the bound (a redraw loop
// that never ends, a wait that never comes true) is reported with the flight recorder's
// last events, and the process ends with a failure: the clock of the CI run never has to.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "flight.hpp"

namespace lodestone::soak {

class Watchdog {
  public:
    Watchdog(const Flight& flight, int bound_ms);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The event loop's handler observer: handlers nest (a press that runs an event).
    void observe(bool entering);
    // After an abandoned machine: no handler is running any more.
    void reset() { depth_ = 0; }

  private:
    void watch();

    const Flight& flight_;
    const std::int64_t bound_ns_;
    std::atomic<int> depth_{0};
    std::atomic<std::int64_t> entered_ns_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace lodestone::soak
