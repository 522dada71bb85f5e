/*
 * Unit tests that pin down EventLoop's timing rules by driving its simulated clock with
 * advance_to, catch_up_to and pause_one_second and checking what handlers saw. Most tests record
 * ticks through Log, which stamps each tick with the loop's clock, so the expected strings show
 * both the order and the time of every tick. Together they fix: when a timer first ticks after
 * start; how ties between timers are ordered; when interval changes and stop/start take effect;
 * how late wake-ups are handled; and how bad ids, duplicate names, missing handlers and throwing
 * handlers are treated.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_loop.hpp"

namespace lodestone {
namespace {

// Collects one "name@time" line per tick, in the order the handlers run.
struct Log {
    std::vector<std::string> lines;
    EventLoop::Handler note(EventLoop& loop, const std::string& name) {
        // The time is read from the loop when the handler runs, not when it is made, so each line
        // shows the moment of that tick.
        return [this, &loop, name] { lines.push_back(name + "@" + std::to_string(loop.now())); };
    }
};

TEST(EventLoop, FirstTickOneIntervalAfterStartThenEveryInterval) {
    EventLoop loop;
    Log log;
    const TimerId t = loop.add_timer("b", "t", 30);
    loop.set_handler(t, log.note(loop, "t"));
    loop.advance_to(10);
    // Starting at 10 with a 30 ms interval puts the first tick at 40, not 30 or 10.
    loop.start(t);
    loop.advance_to(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@40", "t@70", "t@100"}));
    // The last tick at 100 has already put the next tick one interval later.
    EXPECT_EQ(loop.next_due(), 130);
}

TEST(EventLoop, TiesRunInRegistrationOrder) {
    EventLoop loop;
    Log log;
    const TimerId a = loop.add_timer("b", "a", 50);
    const TimerId b = loop.add_timer("b", "b", 25);
    loop.set_handler(a, log.note(loop, "a"));
    loop.set_handler(b, log.note(loop, "b"));
    // b is started before a, but a was registered first, so at 50, where both are due, a runs
    // first.
    loop.start(b);
    loop.start(a);
    loop.advance_to(50);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b@25", "a@50", "b@50"}));
}

TEST(EventLoop, NewIntervalAppliesFromTheNextTick) {
    EventLoop loop;
    Log log;
    const TimerId t = loop.add_timer("b", "t", 100);
    const TimerId other = loop.add_timer("b", "other", 150);
    bool first = true;
    loop.set_handler(t, [&] {
        log.note(loop, "t")();
        // The tick due at 110 shows the new interval counts from this tick at 100.
        if (first) loop.set_interval(t, 10); // from inside its own tick
        first = false;
    });
    // Changed from outside, the tick already due keeps its time.
    loop.set_handler(other, [&] { loop.set_interval(t, 1000); });
    loop.start(t);
    loop.start(other);
    loop.advance_to(230);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@100", "t@110", "t@120", "t@130", "t@140",
                                                   "t@150", "t@160"}));
    // other's tick at 150 leaves t's 160 in place, so t's next tick is 160 + 1000 = 1160, after
    // other's 300.
    EXPECT_EQ(loop.next_due(), 300); // other at 300; t at 1160
}

TEST(EventLoop, StopAndStartInsideATickRestartsThePhase) {
    EventLoop loop;
    Log log;
    const TimerId t = loop.add_timer("b", "t", 100);
    const TimerId k = loop.add_timer("b", "k", 30);
    loop.set_handler(t, log.note(loop, "t"));
    loop.set_handler(k, [&] {
        loop.stop(t);
        // Restarting at 30 sets t's next tick to 30 + 100 = 130 and drops the tick due at 100; the
        // one after, at 230, is past 200.
        loop.start(t);
        loop.stop(k);
    });
    loop.start(t);
    loop.start(k);
    loop.advance_to(200);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@130"}));
}

TEST(EventLoop, ZeroIntervalNeverTicksAndIdleLoopHasNothingDue) {
    EventLoop loop;
    int ticks = 0;
    const TimerId t = loop.add_timer("b", "t", 0, [&] { ++ticks; });
    loop.start(t);
    // A started timer with interval 0 has no due time, and an idle loop reports never.
    EXPECT_EQ(loop.next_due(), never);
    loop.advance_to(10000);
    EXPECT_EQ(ticks, 0);
    loop.set_interval(t, 40);
    loop.advance_to(10100);
    // Setting 40 at time 10000 schedules from then: ticks at 10040 and 10080, and the next at
    // 10120 is past 10100.
    EXPECT_EQ(ticks, 2);
}

TEST(EventLoop, FallingBehindTicksOnce) {
    EventLoop loop;
    int ticks = 0;
    const TimerId t = loop.add_timer("b", "t", 10, [&] { ++ticks; });
    loop.start(t);
    loop.catch_up_to(1000); // a slow frame: 99 periods missed
    EXPECT_EQ(ticks, 1);
    // The next tick counts from the late wake-up at 1000, not from the missed grid point at 10.
    EXPECT_EQ(loop.next_due(), 1010);
}

TEST(EventLoop, LateWakeUpsDoNotStretchThePeriod) {
    EventLoop loop;
    int ticks = 0;
    const TimerId t = loop.add_timer("b", "t", 10, [&] { ++ticks; });
    loop.start(t);
    // Every wake-up comes 3 ms after the tick was due, as a busy desktop wakes.
    while (ticks < 35)
        loop.catch_up_to(loop.next_due() + 3);
    EXPECT_EQ(loop.now(), 353);
    // Each wake-up comes 3 ms late, yet ticks stay on the 10 ms grid: the 35th comes at 350,
    // handled at 353, and the next is due at 360.
    EXPECT_EQ(loop.next_due(), 360);
    // A wake-up a whole period late ticks once and goes on from then.
    loop.catch_up_to(385);
    EXPECT_EQ(ticks, 36);
    // Waking at 385 is 25 ms after 360, more than one period, so there is a single tick and the
    // next is due at 385 + 10.
    EXPECT_EQ(loop.next_due(), 395);
}

TEST(EventLoop, CatchingUpGoesInRegistrationOrderAndHonoursStopsOnTheWay) {
    EventLoop loop;
    Log log;
    std::vector<TimerId> t;
    for (const char* name : {"a", "b", "c", "d", "e"})
        t.push_back(loop.add_timer("b", name, 10 + static_cast<int>(t.size())));
    for (std::size_t i = 0; i < t.size(); ++i)
        loop.set_handler(t[i], log.note(loop, loop.name(t[i])));
    // b stops d before d's turn and restarts a, which has had its turn.
    loop.set_handler(t[1], [&] {
        log.note(loop, "b")();
        loop.stop(t[3]);
        loop.stop(t[0]);
        loop.start(t[0]);
    });
    for (const TimerId id : {t[4], t[3], t[1], t[0]})
        loop.start(id); // c never runs
    loop.catch_up_to(100);
    // Registration order a, b, c, d, e decides the sequence, not start order; d is stopped before
    // its turn, and a, restarted after its turn, does not tick again.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a@100", "b@100", "e@100"}));
    // a restarted at 100 is due at 110; b at 111 and e at 114 come later.
    EXPECT_EQ(loop.next_due(), 110); // a and b, restarted and rescheduled from now
}

TEST(EventLoop, CatchingUpToTheExactDueTimeTicks) {
    EventLoop loop;
    int ticks = 0;
    const TimerId t = loop.add_timer("b", "t", 40, [&] { ++ticks; });
    loop.start(t);
    loop.catch_up_to(39);
    EXPECT_EQ(ticks, 0);
    loop.catch_up_to(40);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(loop.next_due(), 80);
}

TEST(EventLoop, UnknownTimerIdsAndTwiceGivenNamesFailLoudly) {
    EventLoop loop;
    const TimerId t = loop.add_timer("main", "butflash", 100);
    // The name check ignores case within a board, so this clashes with "main"/"butflash".
    EXPECT_THROW(loop.add_timer("Main", "BUTFLASH", 50), std::logic_error);
    EXPECT_NO_THROW(loop.add_timer("feature", "butflash", 50)); // another board's timer
    // Only indexes 0 and 1 exist here; a default-made id, one past the end and a negative index
    // are all rejected by every call that takes an id.
    for (const TimerId bad : {TimerId{}, TimerId{2}, TimerId{-7}}) {
        EXPECT_THROW(loop.start(bad), std::out_of_range) << bad.index;
        EXPECT_THROW(loop.stop(bad), std::out_of_range) << bad.index;
        EXPECT_THROW((void)loop.running(bad), std::out_of_range) << bad.index;
        EXPECT_THROW(loop.set_interval(bad, 10), std::out_of_range) << bad.index;
        EXPECT_THROW(loop.set_handler(bad, [] {}), std::out_of_range) << bad.index;
        EXPECT_THROW((void)loop.name(bad), std::out_of_range) << bad.index;
    }
    EXPECT_NO_THROW(loop.start(t));
}

TEST(EventLoop, ATickWithNoHandlerIsReported) {
    EventLoop loop;
    int ticks = 0;
    std::vector<std::string> unhandled;
    loop.set_unhandled_tick_observer(
        [&](TimerId id) { unhandled.push_back(loop.name(id) + "@" + std::to_string(loop.now())); });
    const TimerId bare = loop.add_timer("b", "bare", 30);
    const TimerId busy = loop.add_timer("b", "busy", 20, [&] { ++ticks; });
    // A timer that is never started never ticks, so the observer never hears of it.
    loop.add_timer("b", "idle", 10); // never started: never reported
    loop.start(bare);
    loop.start(busy);
    loop.advance_to(60);
    // Only the timer without a handler is reported, at 30 and 60; busy ticks three times, at 20,
    // 40 and 60.
    EXPECT_EQ(unhandled, (std::vector<std::string>{"bare@30", "bare@60"}));
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(loop.running(bare)); // reporting changes nothing in the loop
}

TEST(EventLoop, TheObserverHearsAThrowingHandlerLeave) {
    EventLoop loop;
    std::vector<bool> heard;
    loop.set_handler_observer([&](bool entering) { heard.push_back(entering); });
    // The leave notice still comes when the handler throws, and the exception still reaches the
    // caller.
    EXPECT_THROW(loop.run_event([] { throw std::runtime_error("boom"); }), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    loop.run_event([] {});
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST(EventLoop, OneSecondPauseEndsAtTheNextWholeSecondEvenAtMidnight) {
    struct Case {
        Millis time_of_day_ms;
        Millis pause_ms;
    };
    const Case cases[] = {
        {43200000, 1000}, // exactly on a second: a whole second
        {43200250, 750},  // part way through: the rest of it
        {86399999, 1},    // the last moment before midnight
        {86399000, 1000}, // the last second of the day
    };
    for (const Case& c : cases) {
        EventLoop loop;
        loop.set_time_of_day_at_start(c.time_of_day_ms);
        const double before = loop.time_of_day_seconds();
        loop.pause_one_second();
        EXPECT_EQ(loop.now(), c.pause_ms) << c.time_of_day_ms;
        // The whole second of the day always changes across the pause, including when it wraps
        // past the end of the day.
        EXPECT_NE(static_cast<long>(loop.time_of_day_seconds()), static_cast<long>(before));
    }
}

TEST(EventLoop, NoTickRunsDuringThePauseAndLateTimersTickOnce) {
    EventLoop loop;
    std::vector<Millis> ticks;
    const TimerId fast = loop.add_timer("b", "fast", 100, [&] { ticks.push_back(loop.now()); });
    const TimerId pauser = loop.add_timer("b", "pauser", 50, [&] {
        // Index 1 in registration order is pauser itself, so it stops itself before pausing.
        loop.stop(loop.timer_at(1));
        loop.pause_one_second();
    });
    loop.start(fast);
    loop.start(pauser);
    loop.advance_to(1500);
    // The pause ran from 50 to 1000; fast was due at 100 and ticks once at 1000.
    ASSERT_GE(ticks.size(), 2u);
    // The pause moves the clock from 50 to 1000 without running fast's tick due at 100; that tick
    // runs once at 1000 and the next follows 100 ms later.
    EXPECT_EQ(ticks[0], 1000);
    EXPECT_EQ(ticks[1], 1100);
}

} // namespace
} // namespace lodestone
