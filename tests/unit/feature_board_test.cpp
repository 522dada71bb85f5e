#include <gtest/gtest.h>

#include <string>

#include "core/recording_platform.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// A booted machine with the feature board open, driven through its ladders directly. The
// steps the gamble and the board game own are counted, not run.
struct FeatureBoardFixture : ::testing::Test {
    RecordingPlatform platform;
    SeededRandom random;
    Machine m{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
    FeatureBoard& b = m.feature;
    Ladders& ladders = *m.ladders;
    int jackpot_chases = 0, gambles_resumed = 0, gambletimer_stops = 0;

    FeatureBoardFixture() {
        m.launch();
        m.loop.advance_to(1000);
        m.state.sound = "on";
        ladders.hand_offs.start_jackpot_chase = [this] { ++jackpot_chases; };
        ladders.hand_offs.resume_gamble = [this] { ++gambles_resumed; };
        ladders.hand_offs.stop_gambletimer = [this] { ++gambletimer_stops; };
        m.open_window(b.surface);
        m.show_window(b.surface);
    }

    void event(const std::function<void()>& f) { m.loop.run_event(f); }
    void ticks(int n, int interval_ms) { m.loop.advance_to(m.loop.now() + n * interval_ms); }
    bool running(const char* timer) const { return m.loop.running(b.timer(timer)); }
    bool lit(Ladder ladder, int rung) const {
        return b.box(ladder, rung).backcolor() == ladder_look(ladder).lit_back;
    }
    int lit_count(Ladder ladder) const {
        int n = 0;
        for (int r = bottom_rung; r <= top_rung; ++r)
            n += lit(ladder, r);
        return n;
    }
    void expect_jackpot() {
        EXPECT_EQ(m.state.current_feature, "jackpot");
        EXPECT_EQ(m.state.win_amount, 15.0f);
        EXPECT_EQ(b.displayline.caption(), "    * JACKPOT REPEATER *");
        EXPECT_EQ(jackpot_chases, 1);
        EXPECT_EQ(platform.played["jackpot.wav"], 1);
        for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton,
                                &b.hibutton, &b.lobutton, &b.collect, &b.exchangebutton})
            EXPECT_FALSE(button->enabled()) << button->name();
    }
};

constexpr int add_ms = 50;
constexpr int climb_ms = 15;

// The board is made with the machine and stays closed until something opens it; the boxes
// carry the ladders' texts, and the rungs their cash values.
TEST(FeatureBoardLayout, TheLaddersReadTheirTable) {
    RecordingPlatform platform;
    SeededRandom random;
    Machine m{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
    m.launch();
    m.loop.advance_to(1000);
    EXPECT_FALSE(m.feature.surface.open());
    EXPECT_EQ(m.feature.element("m240").caption(), "£3.00");
    EXPECT_EQ(m.feature.element("m360").caption(), "£3.60");
    EXPECT_EQ(m.feature.element("s9").caption(), "9 shots");
    EXPECT_EQ(m.feature.element("f4").caption(), "Reel Skill");
    EXPECT_EQ(cash_value(4), 3.00f);
    EXPECT_EQ(cash_value(5), 3.60f);
    EXPECT_EQ(cash_value(10), 15.00f);
    for (Ladder ladder : {Ladder::cash, Ladder::shots, Ladder::features})
        for (int rung = bottom_rung; rung <= top_rung; ++rung) {
            const Element& box = m.feature.box(ladder, rung);
            EXPECT_EQ(box.caption(), box_text(ladder, rung)) << box.name();
            EXPECT_EQ(box.backcolor(), ladder_look(ladder).unlit_back) << box.name();
            EXPECT_TRUE(box.design().locked) << box.name();
        }
    // Where two buttons share a place the front one comes later in the drawing order.
    auto order = [&](const char* name) {
        const auto& elements = m.feature.surface.elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i]->name() == name) return i;
        return elements.size();
    };
    EXPECT_LT(order("startbutton"), order("collect"));
    EXPECT_LT(order("stopfeature"), order("exchangebutton"));
}

// The entry amount lights its cash rung when it is a rung's value as a 32-bit float; any
// other amount (the jackpot's 15, three red sevens' 12.00) lights nothing, and such an
// amount is not climbed either.
TEST_F(FeatureBoardFixture, CashForWinMatchesTheRungValuesExactly) {
    struct Case {
        float win;
        int rung; // 0: nothing lit
    };
    for (const Case c : {Case{1.60f, 2}, Case{3.60f, 5}, Case{12.00f, 0}, Case{15.0f, 0}}) {
        SCOPED_TRACE(c.win);
        event([&] {
            ladders.cash_off();
            b.v.cashrung = 1;
            m.accounts->award(c.win);
            ladders.cash_for_win();
        });
        EXPECT_EQ(b.v.cashrung, c.rung == 0 ? 1 : c.rung);
        EXPECT_EQ(lit_count(Ladder::cash), c.rung == 0 ? 0 : 1);
        if (c.rung != 0) {
            EXPECT_TRUE(lit(Ladder::cash, c.rung));
        }
    }
    // 15.00 was the last: the climb finds no rung to start from and does not run.
    event([&] { ladders.climb_cash(); });
    EXPECT_FALSE(running("cashwin_effect"));
    EXPECT_EQ(m.state.win_amount, 15.0f);
}

// The stacks light up to the ladder's position; the shots stack alone clears what is
// above it; the feature rung lights nothing at the Jackpot; cash_off also takes the
// lost-gamble sign away.
TEST_F(FeatureBoardFixture, StacksLightUpToThePosition) {
    event([&] {
        ladders.ladders_all_on();
        ladders.features_off();
        ladders.shots_off();
        b.v.cashrung = 3;
        b.v.shotrung = 2;
        b.v.featurerung = 10;
        ladders.cash_stack();
        ladders.feature_rung_on();
    });
    EXPECT_EQ(lit_count(Ladder::cash), 10); // cash_stack leaves the others as they are
    EXPECT_EQ(lit_count(Ladder::features), 0);
    event([&] {
        ladders.light(Ladder::shots, 7);
        ladders.shots_stack();
        ladders.cash_off();
        ladders.cash_stack();
        b.v.featurerung = 9;
        ladders.feature_rung_on();
        ladders.grey_cash_rung(3);
    });
    EXPECT_EQ(lit_count(Ladder::shots), 2);
    EXPECT_TRUE(lit(Ladder::shots, 2));
    EXPECT_EQ(lit_count(Ladder::cash), 3);
    EXPECT_FALSE(b.losegamble.visible());
    EXPECT_TRUE(lit(Ladder::features, 9));
    EXPECT_FALSE(b.box(Ladder::cash, 3).enabled());
    EXPECT_TRUE(b.box(Ladder::cash, 2).enabled());
}

// One rung from rung r takes 10 - r ticks of the falling light; the next tick tells the
// player and gives the buttons back, except after a shots add (the walk does not wait).
TEST_F(FeatureBoardFixture, OneRungTakesTenLessTheRungTicks) {
    struct Case {
        Ladder ladder;
        int from;
    };
    for (const Case c :
         {Case{Ladder::cash, 1}, Case{Ladder::features, 5}, Case{Ladder::shots, 8}}) {
        SCOPED_TRACE(box_name(c.ladder, c.from));
        event([&] {
            ladders.cash_off();
            ladders.shots_off();
            ladders.features_off();
            for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton})
                button->disable();
            b.displayline.set_caption("");
            b.v.cashrung = b.v.shotrung = b.v.featurerung = 1;
        });
        int& position = c.ladder == Ladder::cash    ? b.v.cashrung
                        : c.ladder == Ladder::shots ? b.v.shotrung
                                                    : b.v.featurerung;
        event([&] {
            position = c.from;
            for (int r = 1; r <= c.from; ++r)
                ladders.light(c.ladder, r);
            if (c.ladder == Ladder::cash) ladders.add_cash(1);
            if (c.ladder == Ladder::shots) ladders.add_shots(1);
            if (c.ladder == Ladder::features) ladders.add_features(1);
        });
        ticks(10 - c.from - 1, add_ms);
        EXPECT_EQ(position, c.from);
        ticks(1, add_ms);
        EXPECT_EQ(position, c.from + 1);
        EXPECT_EQ(lit_count(c.ladder), c.from + 1); // the rungs below stay lit, nothing above
        EXPECT_TRUE(lit(c.ladder, c.from + 1));
        EXPECT_EQ(b.displayline.caption(), "");
        ticks(1, add_ms);
        EXPECT_EQ(b.displayline.caption(), "    CONTINUE OR COLLECT");
        EXPECT_EQ(b.cashbutton.enabled(), c.ladder != Ladder::shots);
        EXPECT_EQ(b.startbutton.enabled(), c.ladder != Ladder::shots);
        EXPECT_FALSE(running("cashadd") || running("shotadd") || running("featureadd"));
        EXPECT_EQ(b.v.cashpointer + b.v.shotpointer + b.v.featurepointer, 0);
    }
    EXPECT_EQ(platform.played["add.wav"], 3); // once for each rung added, as it reaches the top
}

// Three cash rungs from rung 8: the second step reaches the Jackpot rung, the jackpot
// starts there and the third rung is never added.
TEST_F(FeatureBoardFixture, ThreeCashRungsFromEightEndInTheJackpot) {
    event([&] {
        b.v.cashrung = 8;
        ladders.add_cash(3);
    });
    ticks(2, add_ms);
    EXPECT_EQ(b.v.cashrung, 9);
    EXPECT_EQ(jackpot_chases, 0);
    ticks(1, add_ms);
    EXPECT_EQ(b.v.cashrung, 10);
    EXPECT_EQ(b.v.cashtoadd, 0);
    EXPECT_FALSE(running("cashadd"));
    expect_jackpot();
    EXPECT_EQ(lit_count(Ladder::cash), 0);
    ticks(10, add_ms);
    EXPECT_EQ(b.displayline.caption(), "    * JACKPOT REPEATER *");
}

// A MULTIADD with the feature ladder at 9: the feature add starts the jackpot on its first
// tick and the other two adds stop on their next, adding nothing.
TEST_F(FeatureBoardFixture, MultiaddWithFeaturesAtNineStopsTheOtherAdds) {
    event([&] {
        b.v.featurerung = 9;
        b.v.cashrung = 3;
        b.v.shotrung = 2;
        ladders.add_features(1);
        ladders.add_cash(1);
        ladders.add_shots(1);
    });
    ticks(1, add_ms);
    EXPECT_EQ(b.v.featurerung, 10);
    expect_jackpot();
    ticks(1, add_ms);
    EXPECT_FALSE(running("featureadd") || running("cashadd") || running("shotadd"));
    ticks(20, add_ms);
    EXPECT_EQ(b.v.cashrung, 3);
    EXPECT_EQ(b.v.shotrung, 2);
    EXPECT_EQ(lit_count(Ladder::cash) + lit_count(Ladder::shots), 0);
    EXPECT_FALSE(b.cashbutton.enabled());
}

// A won gamble at 3.00 climbs to the Jackpot box, falls back onto m360 and plays on for
// 3.60 with only that rung lit; at 8.00 the climb is the jackpot instead.
TEST_F(FeatureBoardFixture, TheClimbStopsOnTheNextRungOrIsTheJackpot) {
    event([&] {
        m.accounts->award(3.00f);
        ladders.cash_for_win();
        ++b.v.cashrung; // the won guess
        ladders.climb_cash();
    });
    ASSERT_EQ(b.v.cashrung, 5);
    ticks(6, climb_ms);
    EXPECT_TRUE(lit(Ladder::cash, top_rung)); // the light reached the top
    ticks(100, climb_ms);
    EXPECT_FALSE(running("cashwin_effect"));
    EXPECT_EQ(m.state.win_amount, 3.60f);
    EXPECT_EQ(lit_count(Ladder::cash), 1);
    EXPECT_TRUE(lit(Ladder::cash, 5));
    EXPECT_EQ(gambles_resumed, 1);
    EXPECT_EQ(jackpot_chases, 0);

    event([&] {
        ladders.cash_off();
        m.accounts->award(8.00f);
        ladders.cash_for_win();
        ++b.v.cashrung;
        ladders.climb_cash();
    });
    ticks(100, climb_ms);
    EXPECT_FALSE(running("cashwin_effect"));
    EXPECT_EQ(gambletimer_stops, 1);
    EXPECT_EQ(gambles_resumed, 1);
    expect_jackpot();
}

} // namespace
} // namespace lodestone
