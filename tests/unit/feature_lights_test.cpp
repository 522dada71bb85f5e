#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recording_platform.hpp"
#include "featureboard/awards.hpp"
#include "featureboard/extra_life.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

// A booted machine with the feature board open and every rule of the board in place.
struct FeatureLights : ::testing::Test {
    RecordingPlatform platform;
    SeededRandom random;
    Machine m{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
    FeatureBoard& b = m.feature;

    FeatureLights() {
        m.launch();
        m.loop.advance_to(1000);
        m.state.sound = "on";
        m.open_window(b.surface);
        m.show_window(b.surface);
    }

    void event(const std::function<void()>& f) { m.loop.run_event(f); }
    void advance(int ms) { m.loop.advance_to(m.loop.now() + ms); }
    bool running(const char* timer) const { return m.loop.running(b.timer(timer)); }
    int game_over_sounds() {
        int n = 0;
        for (const char* f :
             {"gameover.wav", "gameover1.wav", "gameover2.wav", "gameover3.wav", "gameover4.wav"})
            n += platform.played[f];
        return n;
    }
};

// The jackpot: the chase runs 95 ticks of 100 ms with the LED line inverted on every other
// flash, then the board closes and the main board pays exactly 15.00 into the bank and
// offers the repeat chance. A count an earlier chase left behind does not shorten it.
TEST_F(FeatureLights, TheJackpotChaseRunsNinePointFiveSecondsAndPaysFifteen) {
    const float bank_before = m.state.bank;
    b.v.flashticks = 50;
    b.v.chasestep = 1;
    b.v.flashphase = 1;
    event([&] { m.ladders->jackpot_repeater(); });
    EXPECT_FALSE(running("butflash"));
    EXPECT_TRUE(running("flashing_lights"));

    std::vector<bool> flags;
    for (int tick = 1; tick <= 4; ++tick) {
        advance(100);
        flags.push_back(b.displayline.flag());
        if (tick == 1) {
            // Group 1 lit, group 6 dark; everything lit with the LED line inverted.
            for (int s : {1, 7, 13, 19})
                EXPECT_TRUE(b.square[s]->lit()) << s;
            for (int s : {6, 12, 18, 24})
                EXPECT_FALSE(b.square[s]->lit()) << s;
            EXPECT_EQ(b.box(Ladder::shots, 5).backcolor(), ladder_look(Ladder::shots).lit_back);
            EXPECT_EQ(b.qpanel.picture(), "qpanellight");
            EXPECT_FALSE(b.hibutton.enabled());
        }
    }
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false, false}));

    advance(9400 - 400);
    EXPECT_TRUE(b.surface.open()) << "the 94th tick leaves the board open";
    advance(100);
    EXPECT_FALSE(b.surface.open());
    EXPECT_FALSE(running("flashing_lights"));
    EXPECT_EQ(b.v.flashticks, 0);
    EXPECT_EQ(m.state.win_amount, 15.0f);
    EXPECT_TRUE(m.loop.running(m.main.wintobank));

    // Paid 20p a tick; the main board then offers the repeat chance (START comes back when
    // it ends).
    for (int ms = 0; ms < 30000 && m.loop.running(m.main.wintobank); ms += 10)
        advance(10);
    EXPECT_FALSE(m.loop.running(m.main.wintobank));
    EXPECT_NEAR(m.state.bank - bank_before, 15.0f, 0.001f); // 75 float steps of 20p
    EXPECT_TRUE(m.loop.running(m.main.start_repeatchance));
    EXPECT_FALSE(m.main.start.enabled());
}

// With less credit than a repeat costs there is no repeat chance: START comes back on the
// main board as soon as the 15.00 is paid.
TEST_F(FeatureLights, AfterTheJackpotsPaymentStartComesBack) {
    const float bank_before = m.state.bank;
    event([&] {
        m.main.v.credits = 0.20f;
        m.main.start.disable(); // as the hand-over to the board leaves it
        m.ladders->jackpot_repeater();
    });
    advance(9500);
    EXPECT_FALSE(b.surface.open());
    EXPECT_FALSE(m.main.start.enabled());
    for (int ms = 0; ms < 30000 && m.loop.running(m.main.wintobank); ms += 10)
        advance(10);
    EXPECT_NEAR(m.state.bank - bank_before, 15.0f, 0.001f);
    EXPECT_FALSE(m.loop.running(m.main.start_repeatchance));
    EXPECT_TRUE(m.main.start.enabled());
}

// The button flasher lights the enabled buttons and darkens every button in turn; the
// start button stays dark while the mystery panel's shock runs, and the stop button shows
// the start picture while the shots game waits for a new shot.
TEST_F(FeatureLights, TheButtonFlasherLightsWhatIsOfferedAndDarkensEverything) {
    struct Case {
        const char* feature;
        const char* shotstate;
        const char* start_lit; // startbutton's picture on the lit phase
        const char* stop_lit;  // stopfeature's on the lit phase
        const char* stop_dark; // and on the dark phase
    };
    for (const Case c : {Case{"", "", "fstartpiclight", "stoppiclight", "stoppicdark"},
                         Case{"electricshock", "", "fstartpicdark", "stoppiclight", "stoppicdark"},
                         Case{"shots", "stop", "fstartpiclight", "fstartpiclight", "fstartpicdark"},
                         Case{"shots", "fire", "fstartpiclight", "stoppiclight", "stoppicdark"}}) {
        SCOPED_TRACE(c.feature + std::string("/") + c.shotstate);
        event([&] {
            m.state.current_feature = c.feature;
            b.v.shotstate = c.shotstate;
            for (Element* e : {&b.startbutton, &b.stopfeature, &b.cashbutton, &b.shotbutton,
                               &b.featurebutton, &b.collect, &b.exchangebutton})
                e->darken();
            b.startbutton.enable();
            b.stopfeature.enable();
            b.cashbutton.enable();
            b.featurebutton.disable();
            b.v.butphase = 1;
            m.loop.stop(b.timer("butflash"));
            m.loop.start(b.timer("butflash"));
        });
        advance(200);
        EXPECT_EQ(b.startbutton.picture(), c.start_lit);
        EXPECT_EQ(b.stopfeature.picture(), c.stop_lit);
        EXPECT_TRUE(b.cashbutton.lit());
        EXPECT_FALSE(b.featurebutton.lit()) << "disabled: not lit";
        EXPECT_EQ(b.v.butphase, 2);
        event([&] { b.featurebutton.light(); }); // a taken ladder, lit by its press
        advance(200);
        EXPECT_EQ(b.stopfeature.picture(), c.stop_dark);
        for (Element* e : {&b.startbutton, &b.cashbutton, &b.featurebutton, &b.collect})
            EXPECT_FALSE(e->lit()) << e->name();
        EXPECT_EQ(b.v.butphase, 1);
    }
}

// The rescue: GAME OVER with one game-over sound and the buttons taken away, EXTRA LIFE
// at step 10, the sign blinking from step 12, then PRESS START with the life used up and
// the buttons back, 25 ticks after it started, whatever the shared count held before.
TEST_F(FeatureLights, TheExtraLifeRescueTakesTwentyFiveSteps) {
    event([&] {
        b.el.set_visible(true);
        for (Element* e : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton})
            e->enable();
        b.v.stepcount = 40;
        m.extra_life->start_rescue();
    });
    std::string blinks;
    for (int step = 1; step <= 25; ++step) {
        advance(100);
        if (step == 1) {
            EXPECT_EQ(b.displayline.caption(), "     *** GAME OVER ***");
            EXPECT_EQ(game_over_sounds(), 1);
            for (Element* e :
                 {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton, &b.stopfeature})
                EXPECT_FALSE(e->enabled()) << e->name();
        }
        if (step == 10) {
            EXPECT_EQ(b.displayline.caption(), "     *** EXTRA LIFE ***");
            EXPECT_EQ(platform.played["lucky2.wav"], 1);
        }
        if (step < 25) {
            EXPECT_TRUE(running("savedbyextra")) << step;
        }
        blinks += b.el.visible() ? '1' : '0';
    }
    EXPECT_EQ(blinks, "1111111111101010101010100");
    EXPECT_FALSE(running("savedbyextra"));
    EXPECT_EQ(b.displayline.caption(), "    *** PRESS START ***");
    EXPECT_FALSE(m.extra_life->held());
    for (Element* e : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton})
        EXPECT_TRUE(e->enabled()) << e->name();
    EXPECT_EQ(b.v.stepcount, 1);
    EXPECT_EQ(game_over_sounds(), 1);

    // A count pushed past the last step from outside ends the rescue on the next tick.
    event([&] {
        m.extra_life->start_rescue();
        b.v.stepcount = 300;
    });
    advance(100);
    EXPECT_FALSE(running("savedbyextra"));
    EXPECT_EQ(b.displayline.caption(), "    *** PRESS START ***");
}

// The cash ladder pays its rung's value (the Jackpot rung 15) and ends the board through
// the exit; the other ladders' buttons are taken away and the taken one stays lit.
TEST_F(FeatureLights, TheCashAwardPaysItsRung) {
    struct Case {
        int rung;
        float pays;
    };
    for (const Case c : {Case{2, 1.60f}, Case{4, 3.00f}, Case{9, 8.00f}, Case{10, 15.0f}}) {
        SCOPED_TRACE(c.rung);
        if (!b.surface.open()) event([&] { m.open_window(b.surface); });
        event([&] {
            m.accounts->award(1.0f);
            b.v.cashrung = c.rung;
            for (Element* e : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton})
                e->enable();
        });
        event([&] { m.awards->cash_press(); });
        EXPECT_EQ(m.state.win_amount, c.pays);
        EXPECT_EQ(platform.played["select.wav"] > 0, true);
        for (Element* e : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton,
                           &b.stopfeature, &b.collect})
            EXPECT_FALSE(e->enabled()) << e->name();
        EXPECT_TRUE(b.cashbutton.lit());
        // The exit pays it: the main board's payment runs by the time the board is shut.
        m.loop.advance_to(m.loop.now() + 10000);
        EXPECT_FALSE(b.surface.open());
        m.loop.advance_to(m.loop.now() + 30000);
        EXPECT_FALSE(m.loop.running(m.main.wintobank));
        m.loop.stop(m.main.start_repeatchance);
    }
}

// The feature ladder: the Jackpot rung is the jackpot; the Money Belt's rung starts the
// belt. The shots ladder starts the shots game, after SHOTS COLLECTED with collect shown and
// disabled.
TEST_F(FeatureLights, TheFeatureAndShotsAwards) {
    event([&] {
        b.v.featurerung = 10;
        b.featurebutton.enable();
    });
    event([&] { m.awards->feature_press(); });
    EXPECT_EQ(m.state.current_feature, "jackpot");
    EXPECT_EQ(m.state.win_amount, 15.0f);
    EXPECT_TRUE(running("flashing_lights"));
    m.loop.advance_to(m.loop.now() + 40000);
    EXPECT_FALSE(b.surface.open());
    m.loop.stop(m.main.start_repeatchance);

    event([&] {
        m.open_window(b.surface);
        m.state.current_feature = "";
        b.v.featurerung = 2;
        b.v.cashrung = 5;
        b.featurebutton.enable();
    });
    event([&] { m.awards->feature_press(); });
    EXPECT_EQ(b.box(Ladder::features, 2).backcolor(), ladder_look(Ladder::features).lit_back);
    EXPECT_EQ(m.state.current_feature, "moneybelt");
    EXPECT_TRUE(running("moneybelttimer"));
    // Left alone, the belt runs out, pays its last three values and the board closes.
    m.loop.advance_to(m.loop.now() + 60000);
    EXPECT_FALSE(b.surface.open());

    event([&] {
        m.open_window(b.surface);
        b.v.cashrung = 3;
        b.shotbutton.enable();
        b.collect.enable();
    });
    event([&] { m.awards->shot_press(); });
    EXPECT_EQ(m.state.current_feature, "shots");
    EXPECT_FALSE(b.collect.enabled());
    EXPECT_TRUE(b.collect.visible());
    EXPECT_FALSE(b.startbutton.visible());
    EXPECT_FALSE(b.stopfeature.enabled());
    EXPECT_TRUE(running("start_shots"));
}

// REEL SKILL and LETS SPIN: the title, GET READY from step 10, the title again at step 22,
// then the ladder's cash given up for the game, the game started on the main board and the
// feature board closed. The launch counts on from where the rescue left the count.
TEST_F(FeatureLights, ReelSkillAndLetsSpinAreHandedToTheMainBoard) {
    struct Case {
        int rung;
        const char* title;
        const char* main_timer;
    };
    for (const Case c : {Case{4, "       * REEL SKILL *", "start_reelskill"},
                         Case{9, "        * SPIN'EM *", "rollem"}}) {
        SCOPED_TRACE(c.rung);
        event([&] {
            if (!b.surface.open()) m.open_window(b.surface);
            m.accounts->award(3.0f);
            b.v.stepcount = 1;
            b.v.featurerung = c.rung;
            b.featurebutton.enable();
        });
        event([&] { m.awards->feature_press(); });
        advance(150);
        EXPECT_EQ(b.displayline.caption(), c.title);
        advance(150 * 9);
        EXPECT_EQ(b.displayline.caption(), "     >    GET READY    <");
        advance(150 * 11);
        EXPECT_EQ(b.displayline.caption(), "        > GET READY <");
        EXPECT_TRUE(b.surface.open());
        EXPECT_EQ(m.state.win_amount, 3.0f);
        advance(150);
        EXPECT_EQ(b.displayline.caption(), c.title);
        EXPECT_FALSE(b.surface.open());
        EXPECT_EQ(m.state.win_amount, 0.0f);
        EXPECT_EQ(b.v.stepcount, 0);
        EXPECT_TRUE(m.loop.running(m.main.timer(c.main_timer)));
        m.loop.stop(m.main.timer(c.main_timer));
    }
    EXPECT_TRUE(m.main.stopper.enabled()) << "roll 'em waits for the stop button";

    // A count another game left past the hand-over hands over on the first tick.
    event([&] {
        m.open_window(b.surface);
        b.v.stepcount = 300;
        b.v.featurerung = 4;
        b.featurebutton.enable();
    });
    event([&] { m.awards->feature_press(); });
    advance(150);
    EXPECT_FALSE(b.surface.open());
    EXPECT_TRUE(m.loop.running(m.main.timer("start_reelskill")));
}

// Pick a Win handed over at once, from a count another game left past the hand-over, still
// names its game, so its spins stop on its results.
TEST_F(FeatureLights, PickAWinHandedOverAtOnceNamesItsGame) {
    event([&] {
        m.open_window(b.surface);
        m.state.current_feature = "shots";
        b.v.stepcount = 300;
        b.v.featurerung = 5;
        b.featurebutton.enable();
    });
    event([&] { m.awards->feature_press(); });
    advance(150);
    EXPECT_FALSE(b.surface.open());
    EXPECT_EQ(m.state.current_feature, "pickawin");
    EXPECT_EQ(m.state.picks_left, 5);
    EXPECT_EQ(m.state.pick_mode, "no");
    EXPECT_TRUE(m.loop.running(m.main.timer("start_pickawin")));
    EXPECT_FALSE(m.main.start.enabled());
}

// A press on a button the board does not offer does nothing.
TEST_F(FeatureLights, AnAwardNeedsItsButtonEnabled) {
    event([&] { m.accounts->award(1.0f); });
    event([&] {
        m.awards->cash_press();
        m.awards->feature_press();
        m.awards->shot_press();
    });
    EXPECT_EQ(m.state.win_amount, 1.0f);
    EXPECT_TRUE(b.surface.open());
}

} // namespace
} // namespace lodestone
