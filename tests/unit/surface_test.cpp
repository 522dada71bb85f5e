#include <gtest/gtest.h>

#include "core/surface.hpp"

namespace lodestone {
namespace {

const WindowDesign window{.name = "feature", .caption = "Feature", .width = 100, .height = 100};
const std::vector<ElementDesign> elements{
    {.name = "hibutton",
     .kind = ElementKind::picture,
     .left = 1,
     .top = 2,
     .width = 3,
     .height = 4,
     .picture = "hidark",
     .visible = false},
};
const std::vector<TimerDesign> timers{
    {"dicetimer", 50, true}, // runs from the opening
    {"gambletimer", 200, false},
};

// A board reopened after play brings back every element and every timer as designed: the
// timers' intervals too, which play changes (a feature board reopens at every feature).
TEST(Board, ReopeningRestoresTheDesign) {
    EventLoop loop;
    Board board(window, elements, timers, loop);
    const TimerId dice = board.timer("dicetimer");
    const TimerId gamble = board.timer("GambleTimer");
    board.mark_open();
    EXPECT_TRUE(loop.running(dice));
    EXPECT_FALSE(loop.running(gamble));

    Element& hi = board.element("hibutton");
    hi.show("hilight");
    hi.set_visible(true);
    hi.set_left(60);
    board.set_caption("changed");
    loop.set_interval(dice, 7);
    loop.stop(dice);
    loop.set_interval(gamble, 900);
    loop.start(gamble);
    board.mark_closed();
    EXPECT_FALSE(loop.running(gamble));

    board.mark_open();
    EXPECT_EQ(hi.picture(), "hidark");
    EXPECT_FALSE(hi.visible());
    EXPECT_EQ(hi.left(), 1);
    EXPECT_EQ(board.caption(), "Feature");
    EXPECT_EQ(loop.interval(dice), 50);
    EXPECT_EQ(loop.interval(gamble), 200);
    EXPECT_TRUE(loop.running(dice));
    EXPECT_FALSE(loop.running(gamble));
    // The first tick comes one design interval after the opening.
    const Millis opened = loop.now();
    EXPECT_EQ(loop.next_due(), opened + 50);
}

} // namespace
} // namespace lodestone
