#include "desktop/loop_driver.hpp"

#include <QThread>
#include <QTime>
#include <algorithm>

namespace lodestone::desktop {
namespace {

// Marks a handler as running for as long as it runs, however it ends.
class Running {
  public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

  private:
    bool& flag_;
};

} // namespace

LoopDriver::LoopDriver(EventLoop& loop) : loop_(loop) {
    clock_.start();
    // The one-second pause waits for the time of day to reach a whole second.
    loop_.set_time_of_day_at_start(QTime::currentTime().msecsSinceStartOfDay());
    loop_.set_waiter([this](Millis until) { pause_until(until); });
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void LoopDriver::pause_until(Millis until) {
    // What the handler showed before the pause stays on screen through it.
    if (repaint_) repaint_(true);
    for (Millis left = until - now(); left > 0; left = until - now())
        QThread::msleep(static_cast<unsigned long>(left));
}

void LoopDriver::arm() {
    if (busy_) return; // the running handler sets the next wake-up when it ends
    const Millis due = loop_.next_due();
    if (due == never) {
        timer_.stop();
        return;
    }
    const Millis wait = std::clamp<Millis>(due - now(), 0, 24LL * 3600 * 1000);
    timer_.start(static_cast<int>(wait));
}

void LoopDriver::wake() {
    if (busy_) return;
    {
        const Running running(busy_);
        loop_.catch_up_to(now());
    }
    if (repaint_) repaint_(false);
    arm();
}

bool LoopDriver::input(const std::function<void()>& event) {
    if (busy_) return false;
    {
        const Running running(busy_);
        event();
    }
    if (repaint_) repaint_(false);
    arm();
    return true;
}

} // namespace lodestone::desktop
