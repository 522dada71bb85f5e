/*
 * Checks client_size, which fits a board's client area to a requested size or, given an empty
 * QSize, to its design, and window_flags, which picks the frame from a window design. Designs come
 * from the main, splash and about layouts and from hand-built ones.
 */
#include <gtest/gtest.h>

#include "desktop/window_geometry.hpp"
#include "machine/splash.hpp"
#include "mainboard/main_board.hpp"
#include "screens/screens_layout.hpp"

using namespace lodestone;
using namespace lodestone::desktop;

TEST(WindowGeometry, TheMainBoardShowsEveryElementInFull) {
    EventLoop loop;
    const Layout& layout = main_layout();
    Board board(layout.window, layout.elements, layout.timers, loop);
    // The logo strip is 800 wide; the button deck ends at 452 + 94.
    EXPECT_EQ(client_size(board, QSize(800, 546)), QSize(800, 546));
    EXPECT_EQ(client_size(board, QSize()), QSize(800, 546));
}

// The lone LED ends at 40 + 423 = 463 across and 72 + 30 = 102 down: with no request, or a request
// of 300 by 80 that would cut it, the result is 463 by 102, while the design's own 500 by 422 is
// kept.
TEST(WindowGeometry, TheBackgroundPictureShowsInFull) {
    EventLoop loop;
    const WindowDesign design{
        .name = "Highscore", .caption = "", .width = 500, .height = 422, .background = "hscore"};
    const std::vector<ElementDesign> elements{
        {.name = "one",
         .kind = ElementKind::led,
         .left = 40,
         .top = 72,
         .width = 423,
         .height = 30},
    };
    Board board(design, elements, {}, loop);
    EXPECT_EQ(client_size(board, QSize(500, 422)), QSize(500, 422));
    EXPECT_EQ(client_size(board, QSize()), QSize(463, 102));
    EXPECT_EQ(client_size(board, QSize(300, 80)), QSize(463, 102));
}

// The splash board comes out at its banner's 468 by 61 whether or not a size is asked for.
TEST(WindowGeometry, TheSplashIsItsBanner) {
    EventLoop loop;
    const Layout& layout = splash_layout();
    Board board(layout.window, layout.elements, layout.timers, loop);
    EXPECT_EQ(client_size(board, QSize(468, 61)), QSize(468, 61));
    EXPECT_EQ(client_size(board, QSize()), QSize(468, 61));
}

TEST(WindowGeometry, FramesFollowTheDesign) {
    const Qt::WindowFlags main = window_flags(main_layout().window);
    EXPECT_TRUE(main.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(main.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(main.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(main & Qt::WindowType_Mask, Qt::Window);

    const Qt::WindowFlags splash = window_flags(splash_layout().window);
    EXPECT_TRUE(splash.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash & Qt::WindowType_Mask, Qt::SplashScreen);

    // A small window of the machine: outside the taskbar, no minimise, no close box.
    const WindowDesign tool{
        .name = "Highscore", .caption = "", .width = 500, .height = 422, .close_box = false};
    // A design with close_box false becomes a Tool window with none of the three title buttons.
    const Qt::WindowFlags flags = window_flags(tool);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(WindowGeometry, AWindowWithNoBackgroundPictureKeepsAMarginBeyondItsElements) {
    EventLoop loop;
    // The about box: its lowest, rightmost button must not sit on the window's edges.
    const Layout& about = about_layout();
    Board board(about.window, about.elements, about.timers, loop);
    // With no request the size is the farthest element edge plus dialog_margin on each axis;
    // sysinfo, the last element, sets both.
    const QSize size = client_size(board, QSize());
    for (const ElementDesign& e : about.elements) {
        EXPECT_LE(e.left + e.width + dialog_margin, size.width()) << e.name;
        EXPECT_LE(e.top + e.height + dialog_margin, size.height()) << e.name;
    }
    const ElementDesign& sysinfo = about.elements.back();
    EXPECT_STREQ(sysinfo.name, "sysinfo");
    EXPECT_EQ(size, QSize(sysinfo.left + sysinfo.width + dialog_margin,
                          sysinfo.top + sysinfo.height + dialog_margin));
}
