// The machine's clock and its named periodic timers.
//
// Time is a count of milliseconds since the program started. The loop never reads a
// clock itself: the desktop layer tells it what time it is (advance_to / catch_up_to)
// and asks it when to wake next (next_due); scenario runs move the same clock by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace lodestone {

using Millis = std::int64_t;
constexpr Millis never = std::numeric_limits<Millis>::max();

struct TimerId {
    int index = -1;
    bool valid() const { return index >= 0; }
    friend bool operator==(TimerId, TimerId) = default;
};

class EventLoop {
  public:
    using Handler = std::function<void()>;

    // Registration order breaks ties between ticks due at the same instant. A board's timer
    // names are unique whatever their case: a second timer of the same name throws.
    TimerId add_timer(std::string board, std::string name, int interval_ms, Handler handler = {});
    void set_handler(TimerId id, Handler handler);
    bool has_handler(TimerId id) const { return static_cast<bool>(at(id).handler); }

    // To start a timer is to enable it; its first tick comes one interval later. Each tick
    // after that is due one interval after the previous one was due, however late that one
    // ran, unless it ran a whole interval late.
    // Starting a running timer leaves its phase alone, as the machine's timers do.
    void start(TimerId id);
    void stop(TimerId id);
    void set_enabled(TimerId id, bool enabled);
    bool running(TimerId id) const { return at(id).enabled; }
    // A new interval applies from the next tick: the tick already due keeps its time.
    void set_interval(TimerId id, int interval_ms);
    int interval(TimerId id) const { return at(id).interval; }

    // Every call that takes a TimerId throws std::out_of_range for an id this loop did not
    // hand out (a default TimerId{} among them).
    const std::string& name(TimerId id) const { return at(id).name; }
    const std::string& board(TimerId id) const { return at(id).board; }
    std::size_t timer_count() const { return timers_.size(); }
    std::size_t enabled_count() const;
    TimerId timer_at(std::size_t index) const { return TimerId{static_cast<int>(index)}; }

    Millis now() const { return now_; }
    // When the next tick falls due (never when nothing can tick).
    Millis next_due() const;
    // The timer whose tick comes next (invalid when nothing can tick).
    TimerId next_timer() const { return TimerId{next_index()}; }
    // Runs every tick due up to t in time order, the clock standing at each tick's time.
    void advance_to(Millis t);
    // Runs the single next tick if it is due by t; returns false when none is.
    bool step_until(Millis t);
    // Real time: the clock jumps to t and each timer that fell behind ticks once, not once
    // per missed period.
    void catch_up_to(Millis t);

    // Time of day, in milliseconds since midnight at program time 0.
    void set_time_of_day_at_start(Millis ms_after_midnight) { tod_at_start_ = ms_after_midnight; }
    double time_of_day_seconds() const;

    // The one-second pause: no handler runs until the whole seconds of the time of day
    // move on (a moment to one second). The count falling back to 0 at midnight ends it
    // too. In virtual time the clock jumps; the desktop installs a waiter that sleeps.
    void pause_one_second();
    void set_waiter(std::function<void(Millis until)> waiter) { waiter_ = std::move(waiter); }

    // Told when a handler starts and ends (the scenario driver's hang watchdog).
    void set_handler_observer(std::function<void(bool entering)> observer) {
        observer_ = std::move(observer);
    }
    // Runs any handler (a press, a key, a menu choice) as one event. The observer hears
    // the handler leave even when it throws.
    void run_event(const Handler& handler);

    // Told when a running timer ticks with no handler to run: the tick does nothing, which
    // is never meant (the scenario driver fails on it, the soak calls it a fault).
    void set_unhandled_tick_observer(std::function<void(TimerId)> observer) {
        unhandled_observer_ = std::move(observer);
    }

  private:
    struct Timer {
        std::string board;
        std::string name;
        int interval = 0;
        bool enabled = false;
        Millis due = never;
        unsigned starts = 0; // bumped by every start, to tell a restart inside a tick
        Handler handler;
    };
    // The next tick one interval from now, or none.
    void schedule(int index);
    // Every change of a timer's due time goes through here, to keep `armed_` right.
    void set_due(int index, Millis due);
    const Timer& at(TimerId id) const {
        if (id.index < 0 || static_cast<std::size_t>(id.index) >= timers_.size()) no_timer(id);
        return timers_[static_cast<std::size_t>(id.index)];
    }
    Timer& at(TimerId id) { return const_cast<Timer&>(std::as_const(*this).at(id)); }
    [[noreturn]] void no_timer(TimerId id) const;
    int next_index() const;
    void tick(int index);

    std::vector<Timer> timers_;
    // The timers with a tick due, by registration order: the only ones looked at for the
    // next tick, so that the many stopped ones cost nothing. (A ticking timer stays listed
    // while its handler runs, with no tick due.)
    std::vector<int> armed_;
    Millis now_ = 0;
    Millis tod_at_start_ = 12 * 3600 * 1000;
    std::function<void(Millis)> waiter_;
    std::function<void(bool)> observer_;
    std::function<void(TimerId)> unhandled_observer_;
};

} // namespace lodestone
