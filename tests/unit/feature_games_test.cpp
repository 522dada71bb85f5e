#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/money.hpp"
#include "core/recording_platform.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_keys.hpp"
#include "featureboard/ladders.hpp"
#include "games/belts.hpp"
#include "games/fast_cash.hpp"
#include "games/money_belt.hpp"
#include "games/shots.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

long pence(float amount) {
    return std::lround(static_cast<double>(amount) * 100.0);
}

// The belts as the table gives them: 247 characters each, the stated sums, and an aligned
// line read at every value that has two after it.
TEST(Belts, EveryBeltReadsItsOwnValues) {
    const long sums[belt_count] = {1830, 2200, 1960, 1630, 2330, 4330, 4610, 4890, 4670, 4880};
    for (const BeltRow& row : belts) {
        SCOPED_TRACE(row.belt);
        EXPECT_EQ(row.super, row.belt > belts_per_prize);
        EXPECT_EQ(&belt_for(row.super, (row.belt - 1) % belts_per_prize + 1), &row);
        const std::string text = belt_text(row);
        EXPECT_EQ(text.size(), 247u);
        long sum = 0;
        for (float v : row.values)
            sum += pence(v);
        EXPECT_EQ(sum, sums[row.belt - 1]);
        for (int k = 1; k <= belt_values - 2; ++k) {
            // Two spaces before value k start the line.
            const BeltReading r = read_belt(text.substr(static_cast<std::size_t>(9 * k - 2)));
            EXPECT_EQ(r.value1, row.values[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(r.value2, row.values[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(r.value3, row.values[static_cast<std::size_t>(k + 1)]) << k;
        }
    }
    EXPECT_THROW(belt_for(false, 6), std::out_of_range);
    // Past the belt's end nothing is left to read.
    const BeltReading end = read_belt("  1.00");
    EXPECT_EQ(end.value1, 1.0f);
    EXPECT_EQ(end.value2, 0.0f);
    EXPECT_EQ(end.value3, 0.0f);
}

// A booted machine with the feature board open in its board game.
struct FeatureGames : ::testing::Test {
    RecordingPlatform platform;
    SeededRandom random;
    Machine m{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
    FeatureBoard& b = m.feature;

    FeatureGames() {
        m.launch();
        m.loop.advance_to(1000);
        m.state.sound = "on";
        m.state.board_mode = "feature";
        m.open_window(b.surface);
        m.show_window(b.surface);
        m.set_input(b.surface, m.feature_keys.get());
    }
    void event(const std::function<void()>& f) { m.loop.run_event(f); }
    void advance(int ms) { m.loop.advance_to(m.loop.now() + ms); }
    bool running(const char* timer) const { return m.loop.running(b.timer(timer)); }
};

// Where the stop comes decides the three values: the first value that starts on the third
// character of the line or further right, and the two after it. A belt left alone takes
// its last three.
TEST_F(FeatureGames, TheBeltPaysTheThreeValuesWhereItStops) {
    struct Case {
        bool super;
        double draw; // the belt: Int(r * 5) + 1
        int ticks;   // scroll ticks before the stop; -1: no stop
        float pays;
    };
    const Case cases[] = {
        {false, 0.0, 0, 1.80f},  // belt 1 stopped at once: values 1 to 3
        {false, 0.0, 7, 1.80f},  // value 1 stands third on the line: still values 1 to 3
        {false, 0.0, 8, 1.40f},  // value 1 starts second on the line: values 2 to 4
        {false, 0.0, 10, 1.40f}, // value 1 half off the left edge: values 2 to 4
        {false, 0.8, 16, 2.00f}, // belt 5, value 2 third on the line: 0.20 + 1.60 + 0.20
        {false, 0.0, -1, 2.10f}, // belt 1 run out: values 25 to 27
        {true, 0.0, 0, 5.20f},   // belt 6 stopped at once: 2.40 + 1.00 + 1.80
        {true, 0.2, -1, 10.40f}, // belt 7 run out: 8.00 + 1.40 + 1.00, the most a belt pays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.super << " " << c.draw << " " << c.ticks);
        event([&] {
            if (!b.surface.open()) m.open_window(b.surface);
            m.money_belt->start(c.super);
        });
        advance(150 * 20);
        EXPECT_FALSE(b.stopfeature.enabled());
        random.queue(c.draw);
        advance(150);
        ASSERT_TRUE(b.stopfeature.enabled());
        if (c.ticks >= 0) {
            advance(150 * c.ticks);
            event([&] { m.money_belt->stop_press(); });
            EXPECT_EQ(m.state.current_feature, "moneybelt");
        } else {
            advance(150 * 221);
            EXPECT_FALSE(b.stopfeature.enabled());
        }
        for (int i = 0; i < 40 && b.v.beltstate != 4; ++i)
            advance(150);
        ASSERT_EQ(b.v.beltstate, 4);
        EXPECT_EQ(format_fixed(m.state.win_amount), format_fixed(c.pays));
        advance(150 * 22);
        EXPECT_FALSE(m.money_belt->running());
        EXPECT_EQ(b.v.beltstate, 0);
        advance(20000);
        m.loop.stop(m.main.wintobank);
    }
}

// The lamp on the Jackpot rung is the jackpot, not the exit; at the bottom with nothing lit
// the exit shows a loss and gives the main board's start back.
TEST_F(FeatureGames, FastCashAtTheTopIsTheJackpotAndAtTheBottomALoss) {
    event([&] { m.fast_cash->begin(); });
    // Up from rungs 1 to 3, through 4, up from 5 to 10.
    for (double r : {0.6, 0.6, 0.6, 0.6, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1})
        random.queue(r);
    advance(10);
    EXPECT_EQ(m.state.win_amount, 15.0f);
    EXPECT_EQ(b.v.stepcount, 10);
    event([&] { m.fast_cash->stop_press(); });
    EXPECT_EQ(m.state.current_feature, "jackpot");
    EXPECT_TRUE(running("flashing_lights"));
    EXPECT_FALSE(running("exittimer"));
    EXPECT_FALSE(b.stopfeature.enabled());
    advance(10000);
    EXPECT_FALSE(b.surface.open());
    advance(30000);
    m.loop.stop(m.main.start_repeatchance);

    event([&] {
        m.open_window(b.surface);
        m.state.current_feature = "";
        m.fast_cash->begin();
    });
    // Down from rung 1: nothing lit, nothing won.
    random.queue(0.1);
    advance(1);
    EXPECT_EQ(m.state.cash_direction, "down");
    EXPECT_EQ(b.v.stepcount, 1);
    event([&] { m.fast_cash->stop_press(); });
    EXPECT_EQ(b.displayline.caption(), "     YOU HAVE WON 0.00");
    advance(150 * 3);
    EXPECT_EQ(b.displayline.caption(), "       *** LOSER ***");
    advance(3000);
    EXPECT_FALSE(b.surface.open());
    EXPECT_EQ(m.state.win_amount, 0.0f);
}

// Shots: an offer taken with collect goes through the exit with nothing more offered; a
// last shot on the Jackpot rung is the jackpot; a draw that keeps finding refused rungs
// ends on the lowest rung still in play.
TEST_F(FeatureGames, ShotsTakeTheJackpotAndTheDrawBound) {
    const auto begin_shots = [&](int shots) {
        event([&] {
            if (!b.surface.open()) m.open_window(b.surface);
            b.v.shotrung = shots;
            b.v.stepcount = 0;
            b.collect.set_visible(true);
            m.state.current_feature = "shots";
            m.shots->start();
        });
        advance(100 * 27);
        ASSERT_TRUE(b.stopfeature.enabled());
    };
    const auto finish = [&] {
        advance(12000);
        EXPECT_FALSE(b.surface.open());
        advance(30000);
        m.loop.stop(m.main.start_repeatchance);
    };

    begin_shots(2);
    random.queue(0.5); // rung 2 of the three in reach
    event([&] { m.shots->stop_press(); });
    EXPECT_EQ(m.state.win_amount, 1.6f);
    EXPECT_TRUE(b.collect.enabled());
    event([&] { m.press(b.surface, b.collect); });
    EXPECT_FALSE(b.stopfeature.enabled());
    EXPECT_FALSE(b.collect.enabled());
    EXPECT_TRUE(running("exittimer"));
    finish();

    // Rung 1 refused; the next shot's draws all find it again.
    begin_shots(2);
    random.queue(0.0);
    event([&] { m.shots->stop_press(); });
    event([&] { m.shots->stop_press(); });
    for (int i = 0; i < Shots::most_draws; ++i)
        random.queue(0.0);
    EXPECT_EQ(b.v.shotrung, 1);
    EXPECT_FALSE(b.box(Ladder::cash, 1).enabled());
    event([&] { m.shots->stop_press(); });
    EXPECT_EQ(random.queued(), 0u);
    EXPECT_EQ(b.v.mysteryresult, 2);
    EXPECT_EQ(m.state.win_amount, 1.6f);
    EXPECT_FALSE(b.stopfeature.enabled());
    EXPECT_FALSE(b.collect.enabled());
    EXPECT_TRUE(running("exittimer"));
    finish();

    // Nine shots: rungs 1 to 8 offered and refused, the last shot hits the Jackpot rung.
    begin_shots(9);
    for (int rung = 1; rung <= 8; ++rung) {
        random.queue((rung - 1) / 10.0 + 0.05);
        event([&] { m.shots->stop_press(); });
        EXPECT_EQ(b.v.mysteryresult, rung);
        event([&] { m.shots->stop_press(); });
        EXPECT_FALSE(b.box(Ladder::cash, rung).enabled());
    }
    EXPECT_EQ(b.v.shotrung, 1);
    random.queue(0.99);
    event([&] { m.shots->stop_press(); });
    EXPECT_EQ(b.v.shotrung, 0);
    EXPECT_EQ(m.state.current_feature, "jackpot");
    EXPECT_EQ(m.state.win_amount, 15.0f);
    EXPECT_FALSE(b.stopfeature.enabled());
    EXPECT_FALSE(b.collect.enabled());
    EXPECT_TRUE(running("flashing_lights"));
    finish();
}

// A jackpot that comes while a game runs (the shots ladder's add goes on after a ladder is
// taken) has the board: the game's timers stop, nothing more is offered and the 15.00 is
// what the chase pays.
TEST_F(FeatureGames, AJackpotDuringAGameEndsTheGame) {
    struct Case {
        const char* name;
        std::function<void()> start;
        const char* timer;
    };
    const Case cases[] = {
        {"money belt", [&] { m.money_belt->start(false); }, "moneybelttimer"},
        {"fast cash", [&] { m.fast_cash->begin(); }, "fastcash"},
        {"shots",
         [&] {
             b.v.shotrung = 3;
             m.state.current_feature = "shots";
             m.shots->start();
         },
         "start_shots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        event([&] {
            if (!b.surface.open()) m.open_window(b.surface);
            m.state.current_feature = "";
            b.v.stepcount = 0;
            c.start();
        });
        advance(450);
        ASSERT_TRUE(running(c.timer));
        event([&] { m.ladders->jackpot_repeater(); });
        // Past the shots' introduction and the belt's draw, the chase still running.
        advance(3500);
        EXPECT_TRUE(b.surface.open());
        EXPECT_FALSE(running(c.timer));
        EXPECT_FALSE(running("shots_timer"));
        EXPECT_FALSE(b.stopfeature.enabled());
        EXPECT_EQ(m.state.win_amount, 15.0f);
        advance(7000);
        EXPECT_FALSE(b.surface.open());
        EXPECT_EQ(m.state.current_feature, "jackpot");
        // The chase paid 15.00: all of it went to the bank's payment, nothing else.
        m.loop.stop(m.main.wintobank);
        m.loop.stop(m.main.start_repeatchance);
    }
}

} // namespace
} // namespace lodestone
