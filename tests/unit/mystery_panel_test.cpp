#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recording_platform.hpp"
#include "featureboard/extra_life.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_keys.hpp"
#include "games/mystery_panel.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// A booted machine with the feature board open on the board game, 1.00 at stake, and the
// mystery panel opened on it.
struct Panel {
    RecordingPlatform platform;
    SeededRandom random;
    Machine m{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
    FeatureBoard& b = m.feature;

    explicit Panel(const std::string& shock = "no", float payout = 80) {
        m.launch();
        m.loop.advance_to(1000);
        m.state.sound = "on";
        m.open_window(b.surface);
        m.show_window(b.surface);
        m.set_input(b.surface, m.feature_keys.get());
        m.state.board_mode = "feature";
        m.state.shock_mode = shock;
        m.state.payout_percent = payout;
        m.state.win_amount = 1.0f;
        b.v.currentsquare = 6;
        event([&] { m.mystery_panel->start(); });
    }
    void event(const std::function<void()>& f) { m.loop.run_event(f); }
    void advance(int ms) { m.loop.advance_to(m.loop.now() + ms); }
    bool running(const char* timer) const { return m.loop.running(b.timer(timer)); }
    bool buttons_free() const {
        return b.startbutton.enabled() && b.featurebutton.enabled() && b.cashbutton.enabled() &&
               b.shotbutton.enabled();
    }
    bool any_button() const {
        return b.startbutton.enabled() || b.featurebutton.enabled() || b.cashbutton.enabled() ||
               b.shotbutton.enabled();
    }
    // The opening flashes five times in 1.32 s; the panel's first fate follows.
    void run_opening() { advance(11 * 120); }
    // Stops the panel with fate n on show.
    void stop_on(int n) {
        run_opening();
        advance(m.state.shock_mode == "yes" ? 500 : 80);
        b.v.mysteryresult = n;
        m.press(b.surface, b.stopfeature);
    }
};

// Nothing is offered while the panel opens, and the stop only once a fate shows.
TEST(MysteryPanel, OpensWithEveryButtonAwayAndOffersTheStopOnceAFateShows) {
    Panel p;
    EXPECT_EQ(p.m.state.current_feature, "electricshock");
    EXPECT_EQ(p.b.displayline.caption(), "      *** MYSTERY ***");
    EXPECT_EQ(p.platform.played["question.wav"], 1);
    std::vector<std::string> flashes;
    for (int tick = 0; tick < 11; ++tick) {
        p.advance(120);
        flashes.push_back(p.b.qpanel.picture());
        EXPECT_FALSE(p.any_button());
        EXPECT_FALSE(p.b.stopfeature.enabled()) << tick;
    }
    EXPECT_EQ(flashes.front(), "qpanellight");
    EXPECT_EQ(flashes[9], "qpaneldark");
    EXPECT_FALSE(p.running("start_shock"));
    EXPECT_TRUE(p.running("shock_timer"));
    // A press on the dark panel before the first fate does nothing.
    p.m.press(p.b.surface, p.b.stopfeature);
    EXPECT_TRUE(p.running("shock_timer"));
    p.advance(80);
    EXPECT_TRUE(p.b.stopfeature.enabled());
    EXPECT_NE(p.b.qpanel.picture(), "qpaneldark");
}

// The lucky board steps through the fates in order, 500 ms each, from LOSE; EXTRA LIFE
// shows only at a payout below 85 with no life held, else TAKE PRIZE stands in and the
// order skips on to BOOST.
TEST(MysteryPanel, TheLuckyBoardShowsTheFatesInOrder) {
    struct Case {
        float payout;
        bool life;
        std::vector<std::string> leds;
    };
    const std::vector<Case> cases{
        {80,
         false,
         {"          * LOSE *", "        * CONTINUE *", "      * SKILL DECIDE *",
          "        * BANKRUPT *", "       * EXTRA LIFE *", "       * TAKE PRIZE *",
          "         * BOOST *", "       * GAME OVER *", "          * LOSE *"}},
        {85,
         false,
         {"          * LOSE *", "        * CONTINUE *", "      * SKILL DECIDE *",
          "        * BANKRUPT *", "       * TAKE PRIZE *", "         * BOOST *",
          "       * GAME OVER *", "          * LOSE *"}},
        {80,
         true,
         {"          * LOSE *", "        * CONTINUE *", "      * SKILL DECIDE *",
          "        * BANKRUPT *", "       * TAKE PRIZE *", "         * BOOST *",
          "       * GAME OVER *", "          * LOSE *"}},
    };
    for (const Case& c : cases) {
        Panel p("yes", c.payout);
        p.b.el.set_visible(c.life);
        p.run_opening();
        EXPECT_TRUE(p.running("shock_trueskill"));
        EXPECT_FALSE(p.running("shock_timer"));
        std::vector<std::string> leds;
        for (std::size_t i = 0; i < c.leds.size(); ++i) {
            p.advance(499);
            p.advance(1);
            leds.push_back(p.b.displayline.caption());
        }
        EXPECT_EQ(leds, c.leds) << c.payout << " " << c.life;
    }
}

// At random no fate but TAKE PRIZE shows on two ticks running, EXTRA LIFE never shows
// while a life is held, and the picture always matches the fate.
TEST(MysteryPanel, AtRandomNoFateRepeatsButTakePrize) {
    for (const bool life : {false, true}) {
        Panel p("no", 80);
        p.b.el.set_visible(life);
        p.run_opening();
        int last = 0;
        std::vector<int> seen(MysteryPanel::fates + 1, 0);
        for (int tick = 0; tick < 2000; ++tick) {
            p.advance(80);
            const int now = p.b.v.mysteryresult;
            ASSERT_GE(now, 1);
            ASSERT_LE(now, MysteryPanel::fates);
            if (now != 7) {
                EXPECT_NE(now, last) << tick;
            }
            EXPECT_EQ(p.b.qpanel.picture(), MysteryPanel::fate_row(now)->image);
            ++seen[static_cast<std::size_t>(now)];
            last = now;
        }
        for (int fate = 1; fate <= MysteryPanel::fates; ++fate)
            EXPECT_EQ(seen[static_cast<std::size_t>(fate)] > 0, !(life && fate == 6)) << fate;
    }
}

// Each fate's effect, with and without an extra life held.
TEST(MysteryPanel, EachFateTakesItsEffect) {
    enum class After { lost, rescued, throw_on, thin_ice, pick, free_throw };
    struct Case {
        int fate;
        bool life;
        After after;
        const char* feature;
    };
    // clang-format off
    const std::vector<Case> cases{
        {1, false, After::lost,       ""},            // GAME OVER
        {1, true,  After::rescued,    "nothing"},
        {2, false, After::lost,       ""},            // LOSE
        {2, true,  After::rescued,    ""},
        {3, false, After::throw_on,   ""},            // CONTINUE
        {4, false, After::thin_ice,   "continue"},    // SKILL DECIDE
        {5, false, After::lost,       ""},            // BANKRUPT
        {5, true,  After::rescued,    ""},
        {6, false, After::throw_on,   ""},            // EXTRA LIFE
        {7, false, After::pick,       "pickaladder"}, // TAKE PRIZE
        {8, false, After::free_throw, ""},            // BOOST
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fate " << c.fate << " life " << c.life);
        Panel p;
        p.b.el.set_visible(c.life);
        const float bank = p.m.state.bank;
        p.stop_on(c.fate);
        EXPECT_EQ(p.m.state.current_feature, c.feature);
        EXPECT_FALSE(p.running("shock_timer"));
        EXPECT_FALSE(p.b.stopfeature.enabled());
        switch (c.after) {
        case After::lost:
            EXPECT_FALSE(p.any_button());
            EXPECT_EQ(p.m.state.win_amount, 0.0f);
            EXPECT_TRUE(p.running("exittimer"));
            p.advance(3000);
            EXPECT_FALSE(p.b.surface.open());
            EXPECT_EQ(p.m.state.bank, bank);
            break;
        case After::rescued:
            // The rescue gives the buttons back at its end, with the life used up and the
            // stake kept.
            EXPECT_TRUE(p.running("savedbyextra"));
            EXPECT_FALSE(p.running("exittimer"));
            EXPECT_FALSE(p.any_button());
            p.advance(2500);
            EXPECT_FALSE(p.running("savedbyextra"));
            EXPECT_TRUE(p.buttons_free());
            EXPECT_FALSE(p.b.el.visible());
            EXPECT_EQ(p.m.state.win_amount, 1.0f);
            break;
        case After::throw_on:
            EXPECT_TRUE(p.buttons_free());
            EXPECT_EQ(p.b.el.visible(), c.fate == 6 || c.life);
            if (c.fate == 3) {
                EXPECT_EQ(p.b.displayline.caption(), "    *** PRESS START ***");
            }
            if (c.fate == 6) {
                EXPECT_EQ(p.platform.played["ext_life.wav"], 1);
            }
            break;
        case After::thin_ice:
            EXPECT_TRUE(p.running("start_thin_ice"));
            EXPECT_EQ(p.b.displayline.caption(), "        * CONTINUE *");
            EXPECT_EQ(p.platform.played["thinice.wav"], 1);
            EXPECT_FALSE(p.any_button());
            break;
        case After::pick:
            EXPECT_TRUE(p.running("pickaladder"));
            EXPECT_EQ(p.b.displayline.caption(), "      * PICK A PRIZE *");
            EXPECT_FALSE(p.any_button());
            break;
        case After::free_throw:
            EXPECT_EQ(p.platform.played["boost.wav"], 1);
            EXPECT_FALSE(p.any_button());
            // The free throw comes on the boost launch's 11th tick.
            EXPECT_TRUE(p.running("start_boost"));
            p.advance(550);
            EXPECT_FALSE(p.running("start_boost"));
            EXPECT_TRUE(p.running("spin_dice"));
            break;
        }
    }
}

// The thin-ice question: the press is offered only once an answer shows; YES plays on
// with GOOD SHOT, NO loses the feature, or uses up the extra life when one is held.
TEST(MysteryPanel, TheThinIceAnswerDecides) {
    struct Case {
        const char* answer;
        bool life;
        const char* led;
        bool lost;
    };
    const std::vector<Case> cases{
        {"yes", false, "         GOOD SHOT", false},
        {"no", false, "       * GAME OVER *", true},
        {"no", true, "     *** GAME OVER ***", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.answer << " life " << c.life);
        Panel p;
        p.b.v.thinice_answer = "yes"; // the last question's answer must not count
        p.b.el.set_visible(c.life);
        p.stop_on(4);
        // The launch: 11 ticks of 50 ms to the question.
        p.advance(550);
        EXPECT_TRUE(p.running("yesorno"));
        EXPECT_FALSE(p.b.stopfeature.enabled());
        p.m.press(p.b.surface, p.b.stopfeature);
        EXPECT_TRUE(p.running("yesorno"));
        // The flasher's first answer (its very first tick of the run only counts).
        for (int i = 0; i < 6 && p.b.v.thinice_answer.empty(); ++i) {
            EXPECT_FALSE(p.b.stopfeature.enabled());
            p.advance(50);
        }
        EXPECT_TRUE(p.b.stopfeature.enabled());
        EXPECT_FALSE(p.running("start_thin_ice"));
        EXPECT_EQ(p.b.v.launchcount, 0);
        // Wait for the answer wanted.
        for (int i = 0; i < 4 && p.b.v.thinice_answer != c.answer; ++i)
            p.advance(100);
        ASSERT_EQ(p.b.v.thinice_answer, c.answer);
        p.m.press(p.b.surface, p.b.stopfeature);
        EXPECT_FALSE(p.running("yesorno"));
        EXPECT_FALSE(p.b.stopfeature.enabled());
        if (c.life) p.advance(100); // the rescue's first step
        EXPECT_EQ(p.b.displayline.caption(), c.led);
        EXPECT_EQ(p.running("exittimer"), c.lost);
        EXPECT_EQ(p.m.state.win_amount, c.lost ? 0.0f : 1.0f);
        EXPECT_EQ(p.buttons_free(), std::string(c.answer) == "yes");
        EXPECT_EQ(p.m.state.current_feature, c.lost ? "continue" : "nothing");
    }
}

} // namespace
} // namespace lodestone
