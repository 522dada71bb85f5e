#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/recording_platform.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "featureboard/stop_feature.hpp"
#include "featureboard/walk.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// A booted machine with the feature board open in the board game, every ladder at rung 1,
// no add running and no extra life held.
struct WalkFixture : ::testing::Test {
    RecordingPlatform platform;
    SeededRandom random;
    Machine m{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
    FeatureBoard& b = m.feature;

    WalkFixture() {
        m.launch();
        m.loop.advance_to(1000);
        m.state.sound = "on";
        m.open_window(b.surface);
        m.show_window(b.surface);
        m.state.board_mode = "feature";
        m.state.win_amount = 1;
        b.v.cashrung = b.v.shotrung = b.v.featurerung = 1;
    }
    bool running(const char* timer) const { return m.loop.running(b.timer(timer)); }
};

// What landing on each square must do, written out from the board's rules: the LED text
// ("=" leaves the line as it was; "?" is the mystery panel's own), the rungs each add is given, and
// the square's other effect.
enum class Effect { none, extra_life, boost, game_over, skill_stop, random_stop, panel };
struct Expected {
    int square;
    const char* text;
    int cash, shots, features;
    Effect effect;
};
// clang-format off
constexpr std::array<Expected, 24> expected{{
    {1,  "      * PRESS START *",    0, 0, 0, Effect::none},
    {2,  "        * MULTIADD *",     1, 1, 1, Effect::none},
    {3,  "      * ADDING CASH *",    3, 0, 0, Effect::none},
    {4,  "      * ADDING SHOTS *",   0, 1, 0, Effect::none},
    {5,  "     * ADDING FEATURES *", 0, 0, 2, Effect::none},
    {6,  "?",                        0, 0, 0, Effect::panel},
    {7,  "      * ADDING CASH *",    2, 0, 0, Effect::none},
    {8,  "       * EXTRA LIFE *",    0, 0, 0, Effect::extra_life},
    {9,  "      * ADDING SHOTS *",   0, 2, 0, Effect::none},
    {10, "    * ADDING FEATURES *",  0, 0, 2, Effect::none},
    {11, "?",                        0, 0, 0, Effect::panel},
    {12, "      * ADDING CASH *",    1, 0, 0, Effect::none},
    {13, "         * BOOST *",       0, 0, 0, Effect::boost},
    {14, "    * ADDING FEATURES *",  0, 0, 1, Effect::none},
    {15, "=",                        0, 0, 0, Effect::game_over},
    {16, "        * MULTIADD *",     1, 1, 1, Effect::none},
    {17, "      * ADDING SHOTS *",   0, 1, 0, Effect::none},
    {18, "    * ADDING FEATURES *",  0, 0, 1, Effect::none},
    {19, "       * SKILL STOP *",    0, 0, 0, Effect::skill_stop},
    {20, "      * ADDING CASH *",    1, 0, 0, Effect::none},
    {21, "?",                        0, 0, 0, Effect::panel},
    {22, "      * ADDING SHOTS *",   0, 2, 0, Effect::none},
    {23, "    *** RANDOM STOP ***",  0, 0, 0, Effect::random_stop},
    {24, "     *** GAME OVER ***",   0, 0, 0, Effect::game_over},
}};
// clang-format on

TEST(WalkSquares, TheTableHasEverySquareInOrder) {
    const auto& rows = Walk::squares();
    for (int i = 0; i < square_count; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].square, i + 1);
}

TEST(WalkSquares, EachSquareLandsWithItsTextAndEffect) {
    for (const Expected& e : expected) {
        SCOPED_TRACE("square " + std::to_string(e.square));
        RecordingPlatform platform;
        SeededRandom random;
        Machine m{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
        m.launch();
        m.loop.advance_to(1000);
        m.state.sound = "on";
        FeatureBoard& b = m.feature;
        m.open_window(b.surface);
        m.show_window(b.surface);
        m.state.board_mode = "feature";
        m.state.win_amount = 1;
        b.v.cashrung = b.v.shotrung = b.v.featurerung = 1;
        b.displayline.set_caption("before");
        b.v.currentsquare = e.square;

        bool waits = false;
        m.loop.run_event([&] { waits = m.walk->land(); });

        if (e.text != std::string("?")) {
            EXPECT_EQ(b.displayline.caption(), e.text == std::string("=") ? "before" : e.text);
        }
        auto adding = [&](const char* timer, int to_add, int n) {
            EXPECT_EQ(m.loop.running(b.timer(timer)), n > 0) << timer;
            if (n > 0) {
                EXPECT_EQ(to_add, n) << timer;
            }
        };
        adding("cashadd", b.v.cashtoadd, e.cash);
        adding("shotadd", b.v.shotstoadd, e.shots);
        adding("featureadd", b.v.featurestoadd, e.features);
        EXPECT_EQ(b.el.visible(), e.effect == Effect::extra_life);
        EXPECT_EQ(platform.played["ext_life.wav"], e.effect == Effect::extra_life ? 1 : 0);
        EXPECT_EQ(m.loop.running(b.timer("start_boost")), e.effect == Effect::boost);
        EXPECT_EQ(platform.played["boost.wav"], e.effect == Effect::boost ? 1 : 0);
        const bool over = e.effect == Effect::game_over;
        EXPECT_EQ(m.loop.running(b.timer("exittimer")), over);
        if (over) {
            EXPECT_EQ(m.state.win_amount, 0.0f);
        }
        const bool stop_game = e.effect == Effect::skill_stop || e.effect == Effect::random_stop;
        EXPECT_EQ(platform.played["skillstop.wav"], stop_game ? 1 : 0);
        if (e.effect == Effect::skill_stop) {
            EXPECT_EQ(m.state.current_feature, "skillstop");
        }
        if (e.effect == Effect::random_stop) {
            EXPECT_EQ(m.state.current_feature, "randomstop");
        }
        // The player gets the buttons back from every square but the ends and launches.
        if (e.effect == Effect::none || e.effect == Effect::extra_life) {
            EXPECT_TRUE(waits);
        }
        if (e.effect == Effect::boost || over) {
            EXPECT_FALSE(waits);
        }
    }
}

TEST_F(WalkFixture, ButtonsComeBackOnlyWhenTheLastAddIsDone) {
    // MULTIADD from rung 1: the cash and feature adds take 9 ticks and their done tick, the
    // shots add as long; none of the four buttons may be offered while any still runs.
    b.v.currentsquare = 2;
    m.loop.run_event([&] {
        if (m.walk->land()) m.walk->offer_buttons();
    });
    std::vector<Element*> four{&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton};
    int ticks = 0;
    while (m.ladders->adding() && ticks < 100) {
        for (Element* button : four)
            ASSERT_FALSE(button->enabled()) << button->name() << " at tick " << ticks;
        m.loop.advance_to(m.loop.now() + 50);
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    for (Element* button : four)
        EXPECT_TRUE(button->enabled()) << button->name();
    EXPECT_EQ(b.v.cashrung, 2);
    EXPECT_EQ(b.v.shotrung, 2);
    EXPECT_EQ(b.v.featurerung, 2);
}

TEST_F(WalkFixture, AShotsAddAloneHoldsTheButtonsToo) {
    b.v.currentsquare = 9; // two shots rungs
    m.loop.run_event([&] {
        if (m.walk->land()) m.walk->offer_buttons();
    });
    EXPECT_FALSE(b.startbutton.enabled());
    m.loop.advance_to(m.loop.now() + 50 * 9);
    EXPECT_TRUE(running("shotadd"));
    EXPECT_FALSE(b.startbutton.enabled());
    m.loop.advance_to(m.loop.now() + 50 * 9);
    EXPECT_FALSE(running("shotadd"));
    EXPECT_EQ(b.v.shotrung, 3);
    EXPECT_TRUE(b.startbutton.enabled());
    EXPECT_TRUE(b.cashbutton.enabled());
}

TEST_F(WalkFixture, AJackpotEndsTheSweepAndTheNextEntrySweepsTheWholeBoard) {
    m.loop.run_event([&] { m.walk->enter_feature(); });
    m.loop.advance_to(m.loop.now() + 50 * 8);
    EXPECT_TRUE(running("exchange_effect"));
    m.loop.run_event([&] { m.ladders->jackpot_repeater(); });
    EXPECT_FALSE(running("exchange_effect"));
    EXPECT_FALSE(b.startbutton.enabled());
    m.loop.advance_to(m.loop.now() + 2000);
    EXPECT_FALSE(b.startbutton.enabled()) << "no sweep may offer the buttons after a jackpot";
    // A later entry sweeps from its start: 25 ticks again.
    m.loop.run_event([&] { m.walk->enter_feature(); });
    m.loop.advance_to(m.loop.now() + 50 * 24);
    EXPECT_TRUE(running("exchange_effect"));
    m.loop.advance_to(m.loop.now() + 50);
    EXPECT_FALSE(running("exchange_effect"));
}

TEST_F(WalkFixture, CountsLeftOffTheirRangeStillEndTheirTimers) {
    // A walk aimed off the loop lands where the lamp stands.
    b.v.walkpos = 30;
    b.v.currentsquare = 0;
    m.loop.start(b.timer("movetimer"));
    m.loop.advance_to(m.loop.now() + 160);
    EXPECT_FALSE(running("movetimer"));
    EXPECT_EQ(b.v.currentsquare, 1);
    EXPECT_EQ(b.displayline.caption(), "      * PRESS START *");
    // A launch count past its last throws on the next tick.
    b.v.launchcount = 50;
    m.loop.start(b.timer("start_boost"));
    m.loop.advance_to(m.loop.now() + 50);
    EXPECT_FALSE(running("start_boost"));
    EXPECT_EQ(b.v.launchcount, 0);
    EXPECT_TRUE(running("spin_dice"));
    // A sweep step past its last ends the sweep.
    b.v.darkenstep = 99;
    m.loop.start(b.timer("exchange_effect"));
    m.loop.advance_to(m.loop.now() + 50);
    EXPECT_FALSE(running("exchange_effect"));
    EXPECT_EQ(b.v.darkenstep, 0);
}

// The stop button's dispatcher over a table of its own: own-press cases first, then the
// chained cases in turn, each on the value the case before it left.
std::vector<std::string> stops;
// clang-format off
const std::vector<StopFeatureCase> trial_cases{
    {"skill stop", "skillstop",  nullptr,          false, [](Machine&) { stops.push_back("skill"); }},
    {"shots",      "shots",      nullptr,          false, [](Machine&) { stops.push_back("shots"); }},
    {"fate",       "electricshock", nullptr,       true,  [](Machine& m) {
        stops.push_back("fate");
        m.state.current_feature = "moneybelt"; }},
    {"belts",      "moneybelt",  "supermoneybelt", true,  [](Machine&) { stops.push_back("belt"); }},
};
// clang-format on

TEST_F(WalkFixture, TheStopPressGoesToTheCasesInOrder) {
    StopFeature stop(m, trial_cases);
    b.stopfeature.enable();
    struct Case {
        const char* feature;
        std::vector<std::string> served;
    };
    const std::vector<Case> table{
        {"skillstop", {"skill"}},
        {"shots", {"shots"}},
        {"electricshock", {"fate", "belt"}}, // the fate leaves a belt, which is served too
        {"supermoneybelt", {"belt"}},
        {"nothing", {}}, // no case: only the sound
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.feature);
        stops.clear();
        platform.played.clear();
        m.state.current_feature = c.feature;
        EXPECT_EQ(stop.press(), !c.served.empty());
        EXPECT_EQ(stops, c.served);
        EXPECT_EQ(platform.played["select.wav"], 1);
    }
    // A disabled stop button does nothing at all.
    b.stopfeature.disable();
    stops.clear();
    platform.played.clear();
    m.state.current_feature = "skillstop";
    EXPECT_FALSE(stop.press());
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(platform.played["select.wav"], 0);
}

} // namespace
} // namespace lodestone
