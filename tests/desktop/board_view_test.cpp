// The main board's view against a machine run headless: presses and keys on screen reach
// the elements the player aims at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <filesystem>

#include "core/recording_platform.hpp"
#include "desktop/board_view.hpp"
#include "desktop/image_library.hpp"
#include "desktop/led_display.hpp"
#include "desktop/loop_driver.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

using namespace lodestone;
using namespace lodestone::desktop;

namespace {

// Members are built in declaration order: the machine needs the platform and the random source,
// the driver needs the machine's loop, and the view needs all of them, so reordering the fields
// would hand a constructor a member that does not exist yet.
class MainBoardView : public testing::Test {
  protected:
    void SetUp() override {
        machine.launch();
        machine.loop.advance_to(1000); // the splash has gone, the main board is up
        // A fatal failure here stops SetUp, and gtest then skips the test body instead of pressing
        // on a board that never opened.
        ASSERT_TRUE(machine.main.surface.open());
        // The view's size is the frame for every point used below, and 800 by 546 is also the
        // pixel budget in the partial-paint test.
        view.resize(800, 546);
    }

    // Sends only the press, with no release, straight to the view; the tests rely on the press
    // alone reaching the element.
    void click(QPoint point) {
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
    }

    void key(int qt_key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        view.setFocus();
        // The modifier is part of the event, so the keypad 0 used below is told apart from the 0
        // on the main row.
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
    // Each expected name is streamed on failure, so a wrong or missing element points back to its
    // entry in this table.
    const Point points[] = {
        {{700, 500}, "start"},     {{600, 500}, "stopper"},   {{50, 500}, "cancelbutton"},
        {{200, 500}, "hold1"},     {{5, 500}, "buttonpanel"}, {{300, 90}, "displayline"},
        {{140, 70}, "Image1"},     {{200, 200}, "reel1"},     {{138, 300}, "Shape1"},
        {{700, 90}, "numbernine"}, {{777, 20}, "transfer"},   {{20, 20}, "toplogo"},
    };
    for (const Point& p : points) {
        const Element* e = view.element_at(p.at);
        // Stops at the first point with no element, before the name is read through a null
        // pointer.
        ASSERT_NE(e, nullptr) << p.element;
        EXPECT_EQ(e->name(), p.element);
    }
}

TEST_F(MainBoardView, HiddenElementsAreNotThere) {
    EXPECT_EQ(view.element_at({640, 370}), nullptr); // trailheld, hidden at load
    // Once the lamp is shown, the same point reaches it, so visibility alone decides whether it
    // can be hit.
    machine.main.trailheld.set_visible(true);
    ASSERT_NE(view.element_at({640, 370}), nullptr);
    EXPECT_EQ(view.element_at({640, 370})->name(), "trailheld");
}

TEST_F(MainBoardView, APressOnStartStakesAPlay) {
    click({730, 490});
    // Credits start at 5.00; one stake of 0.25 leaves 4.75.
    EXPECT_FLOAT_EQ(machine.main.v.credits, 4.75f);
}

TEST_F(MainBoardView, APressOnADisabledElementDoesNothing) {
    // The stopper is disabled before any play, so the press must make no sound and leave credits
    // at 5.00.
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
    // Exactly one dialog: the empty bank is reported once, not once per key.
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].text, "You have no credits to insert!  Continue your game!");
}

namespace {

QImage painted(BoardView& view, const QRegion& only = {}) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    // Magenta shows up any pixel the view leaves unpainted; an empty region renders the whole
    // view.
    image.fill(Qt::magenta);
    view.render(&image, QPoint(), only);
    return image;
}

} // namespace

TEST_F(MainBoardView, PaintingWhatChangedLooksLikeAWholePaint) {
    images.load_folder(QString::fromStdString(
        (std::filesystem::path(LODESTONE_TEST_SOUNDS).parent_path() / "images").string()));
    // Drops the changes from loading, so the region taken below holds only the edits made in this
    // test.
    view.take_changes();
    QImage screen = painted(view);
    Board& board = machine.main.surface;
    // Buttons over the button panel, a hidden lamp over the reels, a frame moved across
    // the board: each painted on its own, over what the screen showed before.
    board.element("hold1").light();
    board.element("start").darken();
    machine.main.trailheld.set_visible(true);
    board.element("Shape1").set_left(board.element("Shape1").left() + 37);
    board.element("Shape1").set_top(board.element("Shape1").top() - 50);
    const QRegion dirty = view.take_changes();
    long dirty_pixels = 0;
    for (const QRect& part : dirty)
        dirty_pixels += part.width() * part.height();
    // Under half the board is 800 times 546 over 2, fewer than 218,400 pixels, so a repaint of
    // everything would fail here.
    EXPECT_LT(dirty_pixels, 800 * 546 / 2);
    QImage partial = screen;
    {
        QPainter painter(&partial);
        // The target offset is the region's own top-left, so each dirty pixel lands where it was
        // over the old screen.
        view.render(&painter, dirty.boundingRect().topLeft(), dirty);
    }
    EXPECT_TRUE(partial == painted(view)) << "a partial paint left something out";
    EXPECT_FALSE(partial == screen) << "nothing was painted at all";
}

TEST_F(MainBoardView, OnlyTheChangedButtonIsPaintedAndTheLedLineOnlyForItsLook) {
    view.take_changes();
    Element& hold = machine.main.surface.element("hold2");
    hold.light();
    // Lighting one button marks only its own rectangle, nothing around it.
    EXPECT_EQ(view.take_changes(), QRegion(hold.left(), hold.top(), hold.width(), hold.height()));
    // The LED line draws itself: the board beneath is not painted for it.
    const auto* led = view.findChild<LedDisplay*>();
    ASSERT_NE(led, nullptr);
    machine.main.displayline.set_caption("HELLO");
    // A new caption marks nothing on the board, yet the LED child already holds the new text, and
    // taking changes again is still empty.
    EXPECT_TRUE(view.take_changes().isEmpty());
    EXPECT_EQ(led->look().text, "HELLO");
    EXPECT_TRUE(view.take_changes().isEmpty());
}
