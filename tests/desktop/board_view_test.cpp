// The main board's view against a machine run headless: presses and keys on screen reach
// the elements the player aims at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>

#include "core/recording_platform.hpp"
#include "desktop/board_view.hpp"
#include "desktop/image_library.hpp"
#include "desktop/loop_driver.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

using namespace lodestone;
using namespace lodestone::desktop;

namespace {

class MainBoardView : public testing::Test {
  protected:
    void SetUp() override {
        machine.launch();
        machine.loop.advance_to(1000); // the splash has gone, the main board is up
        ASSERT_TRUE(machine.main.surface.open());
    }

    void click(QPoint point) {
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
    }

    void key(int qt_key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        view.setFocus();
        QKeyEvent event(QEvent::KeyPress, qt_key, mods);
        QCoreApplication::sendEvent(&view, &event);
    }

    RecordingPlatform platform;
    SeededRandom random{7};
    Machine machine{platform, random, testing::TempDir()};
    ImageLibrary images;
    LoopDriver driver{machine.loop};
    BoardView view{machine, machine.main.surface, images, driver};
};

} // namespace

TEST_F(MainBoardView, ThePointsOfTheBoardFindTheirElements) {
    struct Point {
        QPoint at;
        const char* element;
    };
    const Point points[] = {
        {{700, 500}, "start"},     {{600, 500}, "stopper"},   {{50, 500}, "cancelbutton"},
        {{200, 500}, "hold1"},     {{5, 500}, "buttonpanel"}, {{300, 90}, "displayline"},
        {{140, 70}, "Image1"},     {{200, 200}, "reel1"},     {{138, 300}, "Shape1"},
        {{700, 90}, "numbernine"}, {{777, 20}, "transfer"},   {{20, 20}, "toplogo"},
    };
    for (const Point& p : points) {
        const Element* e = view.element_at(p.at);
        ASSERT_NE(e, nullptr) << p.element;
        EXPECT_EQ(e->name(), p.element);
    }
}

TEST_F(MainBoardView, HiddenElementsAreNotThere) {
    EXPECT_EQ(view.element_at({640, 370}), nullptr); // trailheld, hidden at load
    machine.main.trailheld.set_visible(true);
    ASSERT_NE(view.element_at({640, 370}), nullptr);
    EXPECT_EQ(view.element_at({640, 370})->name(), "trailheld");
}

TEST_F(MainBoardView, APressOnStartStakesAPlay) {
    click({730, 490});
    EXPECT_FLOAT_EQ(machine.main.v.credits, 4.75f);
}

TEST_F(MainBoardView, APressOnADisabledElementDoesNothing) {
    ASSERT_FALSE(machine.main.stopper.enabled());
    const auto before = platform.played;
    click({620, 500});
    EXPECT_EQ(platform.played, before);
    EXPECT_FLOAT_EQ(machine.main.v.credits, 5.0f);
}

TEST_F(MainBoardView, KeysReachTheBoardsKeyMap) {
    key(Qt::Key_Space); // start
    EXPECT_FLOAT_EQ(machine.main.v.credits, 4.75f);
    key(Qt::Key_0, Qt::KeypadModifier); // transfer, with nothing in the bank
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].text, "You have no credits to insert!  Continue your game!");
}
