// Runs the machine's event loop in real time. A single-shot timer wakes when the loop's
// next tick falls due, lets every due timer tick, repaints the boards that changed, and
// sleeps again until the next one: a board with nothing running costs nothing. Player
// input goes through here too, so that no handler ever runs inside another one (a
// message box spins a nested event loop while its handler waits for the answer).
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "core/event_loop.hpp"

namespace lodestone::desktop {

class LoopDriver {
  public:
    explicit LoopDriver(EventLoop& loop);
    LoopDriver(const LoopDriver&) = delete;
    LoopDriver& operator=(const LoopDriver&) = delete;

    // What repaints the boards that changed; now = paint before returning.
    void set_repaint(std::function<void(bool now)> repaint) { repaint_ = std::move(repaint); }

    // Milliseconds since the program started: the loop's clock.
    Millis now() const { return clock_.elapsed(); }

    // Runs one piece of player input as an event of the machine, then repaints and sets
    // the next wake-up. Input that arrives while a handler is still running (under a
    // message box) is dropped. Returns false when it was dropped.
    bool input(const std::function<void()>& event);

    // Whether a handler of the machine is running.
    bool busy() const { return busy_; }

    // Sets the wake-up for the loop's next tick (stopped when nothing can tick).
    void arm();

  private:
    void wake();
    void pause_until(Millis until);

    EventLoop& loop_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool busy_ = false;
    std::function<void(bool)> repaint_;
};

} // namespace lodestone::desktop
