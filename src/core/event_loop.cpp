#include "core/event_loop.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace lodestone {

namespace {

bool same_name(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

void EventLoop::no_timer(TimerId id) const {
    throw std::out_of_range("no timer with id " + std::to_string(id.index) + " (" +
                            std::to_string(timers_.size()) + " timers)");
}

TimerId EventLoop::add_timer(std::string board, std::string name, int interval_ms,
                             Handler handler) {
    for (const Timer& t : timers_)
        if (same_name(t.board, board) && same_name(t.name, name))
            throw std::logic_error("timer " + name + " of " + board + " is named twice");
    Timer timer;
    timer.board = std::move(board);
    timer.name = std::move(name);
    timer.interval = interval_ms;
    timer.handler = std::move(handler);
    timers_.push_back(std::move(timer));
    return TimerId{static_cast<int>(timers_.size() - 1)};
}

void EventLoop::set_handler(TimerId id, Handler handler) {
    at(id).handler = std::move(handler);
}

void EventLoop::set_due(int index, Millis due) {
    timers_[index].due = due;
    const auto at = std::lower_bound(armed_.begin(), armed_.end(), index);
    const bool listed = at != armed_.end() && *at == index;
    if (due == never && listed)
        armed_.erase(at);
    else if (due != never && !listed)
        armed_.insert(at, index);
}

void EventLoop::schedule(int index) {
    const Timer& timer = timers_[index];
    set_due(index, (timer.enabled && timer.interval > 0) ? now_ + timer.interval : never);
}

void EventLoop::start(TimerId id) {
    Timer& timer = at(id);
    if (timer.enabled) return;
    timer.enabled = true;
    ++timer.starts;
    schedule(id.index);
}

void EventLoop::stop(TimerId id) {
    at(id).enabled = false;
    set_due(id.index, never);
}

void EventLoop::set_enabled(TimerId id, bool enabled) {
    if (enabled)
        start(id);
    else
        stop(id);
}

void EventLoop::set_interval(TimerId id, int interval_ms) {
    Timer& timer = at(id);
    const bool was_idle = timer.interval <= 0;
    timer.interval = interval_ms;
    if (interval_ms <= 0)
        set_due(id.index, never);
    else if (was_idle && timer.enabled)
        schedule(id.index);
}

std::size_t EventLoop::enabled_count() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.enabled; }));
}

int EventLoop::next_index() const {
    int best = -1;
    for (const int i : armed_)
        if (timers_[i].due != never && (best < 0 || timers_[i].due < timers_[best].due)) best = i;
    return best;
}

Millis EventLoop::next_due() const {
    const int index = next_index();
    return index < 0 ? never : std::max(timers_[index].due, now_);
}

void EventLoop::tick(int index) {
    Timer& timer = timers_[index];
    now_ = std::max(now_, timer.due);
    const unsigned starts = timer.starts;
    const Millis was_due = timer.due;
    // Until the handler says otherwise the next tick is one interval after this one was
    // due, so a late wake-up does not stretch the period; a restart inside the handler
    // sets its own phase. The timer stays in `armed_` while its handler runs, which saves
    // taking it out and putting it back.
    timer.due = never;
    if (timer.handler)
        run_event(timer.handler);
    else if (unhandled_observer_)
        unhandled_observer_(TimerId{index});
    const Timer& after = timers_[index];
    Millis next = after.due; // a restart inside the handler set its own
    if (after.enabled && after.starts == starts && after.interval > 0) {
        next = was_due + after.interval;
        // A timer that fell a whole period behind ticks once and goes on from now.
        if (next <= now_) next = now_ + after.interval;
    }
    set_due(index, next);
}

bool EventLoop::step_until(Millis t) {
    const int index = next_index();
    if (index < 0 || std::max(timers_[index].due, now_) > t) return false;
    tick(index);
    return true;
}

void EventLoop::advance_to(Millis t) {
    while (step_until(t)) {}
    now_ = std::max(now_, t);
}

void EventLoop::catch_up_to(Millis t) {
    now_ = std::max(now_, t);
    // Each timer behind the clock ticks once at the present time, in registration order.
    // Handlers may arm and disarm timers: the next armed one is looked up afresh each time.
    for (int i = -1;;) {
        const auto next = std::upper_bound(armed_.begin(), armed_.end(), i);
        if (next == armed_.end()) break;
        i = *next;
        if (timers_[i].due <= now_) tick(i);
    }
}

double EventLoop::time_of_day_seconds() const {
    constexpr Millis day = 24LL * 3600 * 1000;
    return static_cast<double>((tod_at_start_ + now_) % day) / 1000.0;
}

void EventLoop::pause_one_second() {
    constexpr Millis day = 24LL * 3600 * 1000;
    const Millis into_second = ((tod_at_start_ + now_) % day) % 1000;
    const Millis until = now_ + (1000 - into_second);
    if (waiter_) waiter_(until);
    now_ = until;
}

void EventLoop::run_event(const Handler& handler) {
    if (!observer_) {
        handler();
        return;
    }
    // The observer hears the handler leave on every way out, a throw included.
    struct Leave {
        const std::function<void(bool)>& observer;
        ~Leave() {
            if (observer) observer(false);
        }
    };
    observer_(true);
    const Leave leave{observer_};
    handler();
}

} // namespace lodestone
