#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "trail/bonus.hpp"

namespace lodestone {
namespace {

// The prize each LED text stands for, 0 for a text that is no prize.
int prize_shown(const std::string& led) {
    for (int pick = 1; pick <= 11; ++pick)
        if (led == bonus_prize_text(pick)) return pick;
    return 0;
}

// Many bonuses of many selector ticks: no prize ever shows twice running, also from the
// last one of one bonus to the first of the next, the text shown is always the prize
// picked, and every prize comes up.
TEST(BonusSelector, NeverShowsTheSamePrizeTwiceRunning) {
    RecordingPlatform platform;
    SeededRandom random(7);
    Machine m(platform, random, "/opt/lodestone");
    m.launch();
    m.loop.advance_to(1000);
    std::array<int, 12> seen{};
    int previous = 0;
    for (int bonus = 0; bonus < 200; ++bonus) {
        m.state.win_amount = 0;
        m.bonus->enter();
        ASSERT_FALSE(m.bonus->selecting());
        // The flash, then the selector: run until its first prize shows.
        while (!m.bonus->selecting())
            m.loop.advance_to(m.loop.now() + 10);
        const int ticks = 1 + bonus % 23;
        for (int t = 0; t < ticks; ++t) {
            m.bonus->selector_tick();
            const int pick = m.main.v.bonuspick;
            ASSERT_GE(pick, 1);
            ASSERT_LE(pick, 11);
            ASSERT_NE(pick, previous) << "bonus " << bonus << " tick " << t;
            ASSERT_EQ(prize_shown(m.main.displayline.caption()), pick);
            ASSERT_EQ(m.main.v.lastbonuspick, pick);
            ++seen[pick];
            previous = pick;
        }
        // The bonus ends without a prize: the selector stops as a press would stop it.
        m.loop.stop(m.main.timer("bonus_timer"));
        m.main.stopper.disable();
    }
    for (int pick = 1; pick <= 11; ++pick)
        EXPECT_GT(seen[pick], 0) << "prize " << pick << " never came up";
}

// A source stuck on one value never makes the selector draw for ever: the prize after the
// last one shows instead.
class StuckSource : public RandomSource {
  public:
    double next() override { return 0.5; } // always prize 6
};

TEST(BonusSelector, AStuckSourceStillMovesOn) {
    RecordingPlatform platform;
    StuckSource random;
    Machine m(platform, random, "/opt/lodestone");
    m.launch();
    m.loop.advance_to(1000);
    m.main.v.lastbonuspick = 6;
    m.bonus->selector_tick();
    EXPECT_EQ(m.main.v.bonuspick, 7);
    m.bonus->selector_tick();
    EXPECT_EQ(m.main.v.bonuspick, 6);
    m.main.v.lastbonuspick = 11;
    m.bonus->selector_tick();
    EXPECT_EQ(m.main.v.bonuspick, 6);
}

} // namespace
} // namespace lodestone
