#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/event_loop.hpp"
#include "core/led_steps.hpp"
#include "core/surface.hpp"
#include "mainboard/led_animations.hpp"

namespace lodestone {
namespace {

using namespace led_rows;

// A board of its own with one LED line and one timer: the animations play on any board.
const WindowDesign window{.name = "testboard", .caption = "", .width = 200, .height = 50};
const std::vector<ElementDesign> elements{
    {.name = "ledline", .kind = ElementKind::led, .left = 0, .top = 0, .width = 200, .height = 20},
};
const std::vector<TimerDesign> timers{{"launch", 40, false}};

struct Stage {
    EventLoop loop;
    Board board{window, elements, timers, loop};
    int counter = 1;
    TimerId timer = board.timer("launch");
    LedStage stage{board.element("ledline"), counter, timer};
};

// A short table: a text, a text that slows the timer, the money line, a still step.
const LedAnimation short_animation{
    40, 7, unroll({text(1, 1, "A"), text(2, 2, "B", 100), money_line(3), nothing(4)}, "  ")};

TEST(LedSteps, AnAnimationPlaysOnAnyBoardWithItsOwnCounterAndTimer) {
    Stage s;
    s.loop.start(s.timer);
    s.loop.set_handler(s.timer, [&] {
        led_step_tick(s.loop, s.stage, short_animation, [] { return std::string("money"); });
    });
    const Element& line = s.board.element("ledline");
    s.loop.advance_to(40);
    EXPECT_EQ(line.caption(), "  A");
    EXPECT_EQ(s.counter, 2);
    s.loop.advance_to(80);
    EXPECT_EQ(line.caption(), "  B");
    EXPECT_EQ(s.loop.interval(s.timer), 100); // from the next tick
    s.loop.advance_to(180);
    EXPECT_EQ(line.caption(), "money");
    EXPECT_TRUE(s.loop.running(s.timer));
    s.loop.advance_to(280); // the last step: nothing shown, then the animation ends
    EXPECT_EQ(line.caption(), "money");
    EXPECT_FALSE(s.loop.running(s.timer));
    EXPECT_EQ(s.loop.interval(s.timer), 40);
    EXPECT_EQ(s.counter, 7);
}

// A counter left past the last step or below 0 by another user of it shows nothing and
// ends the animation as its last step does: the timer stops (it would run for good) with
// its first interval and the counter at the end value.
TEST(LedSteps, ACounterOutsideTheTableShowsNothingAndEndsTheAnimation) {
    for (const int outside : {5, 6, 1000, -1, -3}) {
        Stage s;
        s.board.element("ledline").set_caption("kept");
        s.counter = outside;
        s.loop.start(s.timer);
        s.loop.set_interval(s.timer, 100);
        led_step_tick(s.loop, s.stage, short_animation, [] { return std::string("money"); });
        EXPECT_EQ(s.board.element("ledline").caption(), "kept") << outside;
        EXPECT_FALSE(s.loop.running(s.timer)) << outside;
        EXPECT_EQ(s.loop.interval(s.timer), 40) << outside;
        EXPECT_EQ(s.counter, 7) << outside;
    }
}

// 0 is a counter never used: its tick is idle and the animation goes on from step 1.
TEST(LedSteps, ACounterAtZeroGivesOneIdleTick) {
    Stage s;
    s.board.element("ledline").set_caption("kept");
    s.counter = 0;
    s.loop.start(s.timer);
    led_step_tick(s.loop, s.stage, short_animation, [] { return std::string("money"); });
    EXPECT_EQ(s.board.element("ledline").caption(), "kept");
    EXPECT_TRUE(s.loop.running(s.timer));
    EXPECT_EQ(s.counter, 1);
}

TEST(LedSteps, ATableWithAGapOrAShortRevealIsRefused) {
    EXPECT_THROW(unroll({text(1, 1, "A"), text(3, 3, "C")}, ""), std::logic_error);
    // A reveal with no lead text shows its four cursor frames: steps 1..4, not 1..5.
    EXPECT_THROW(unroll({reveal(1, 5, {}, "X")}, ""), std::logic_error);
    EXPECT_EQ(unroll({reveal(1, 4, {}, "X")}, "").size(), 5u);
}

// The main board's three animations keep their lengths and their ends.
TEST(LedSteps, TheFreeSpinOffersKeepTheirLengths) {
    EXPECT_EQ(dont_hold_any_animation().last_step(), 72);
    EXPECT_EQ(letemspin_animation().last_step(), 70);
    EXPECT_EQ(ilikeit_animation().last_step(), 50);
    EXPECT_EQ(dont_hold_any_animation().steps[72].does, LedStep::Does::money_line);
    EXPECT_EQ(ilikeit_animation().end_step, 0);
}

} // namespace
} // namespace lodestone
