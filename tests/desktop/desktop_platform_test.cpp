// The desktop's windows and boxes as a player meets them: the small windows stay above the
// main board without minimise or maximise buttons, a missing browser is told with the
// address, and a message box is wide enough for its title.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "desktop/audio.hpp"
#include "desktop/board_window.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/image_library.hpp"
#include "desktop/loop_driver.hpp"
#include "desktop/message_box.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

using namespace lodestone;
using namespace lodestone::desktop;

namespace {

// The real platform with its message boxes written down instead of shown.
class BoxRecordingPlatform : public DesktopPlatform {
  public:
    using DesktopPlatform::DesktopPlatform;
    Answer message_box(const std::string& title, const std::string& text, Icon, Buttons) override {
        boxes.push_back({title, text});
        return Answer::ok;
    }
    std::vector<std::pair<std::string, std::string>> boxes;
};

class OnTheDesktop : public testing::Test {
  protected:
    void SetUp() override {
        platform.attach(machine, driver);
        platform.on_shown = [this](Board& board, BoardWindow& window) {
            shown[board.name()] = &window;
        };
        machine.launch();
        machine.loop.advance_to(1000); // past the splash: the main board shows
        ASSERT_TRUE(shown.count("main"));
        shown.erase("software"); // the splash, gone
    }
    void TearDown() override { platform.close_windows(); }

    ImageLibrary images;
    Audio audio{std::filesystem::path(testing::TempDir()) / "no-sounds"};
    BoxRecordingPlatform platform{images, audio};
    SeededRandom random{3};
    Machine machine{platform, random, testing::TempDir()};
    LoopDriver driver{machine.loop};
    std::map<std::string, BoardWindow*> shown;
};

} // namespace

TEST_F(OnTheDesktop, TheSmallWindowsStayAboveTheMainBoardWithNoMinimiseOrMaximise) {
    for (const char* menu :
         {"Game/Statistics", "Help/Keyboard", "Help/Reel guide", "Help/Reel Wins", "Help/About"})
        ASSERT_TRUE(machine.choose_menu(menu)) << menu;
    ASSERT_EQ(shown.size(), 6u);
    QWindow* main = shown.at("main")->windowHandle();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->transientParent(), nullptr);
    for (const auto& [name, window] : shown) {
        if (name == "main") continue;
        ASSERT_NE(window->windowHandle(), nullptr) << name;
        EXPECT_EQ(window->windowHandle()->transientParent(), main) << name;
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name;
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << name; // only what is asked
    }
}

TEST_F(OnTheDesktop, WithNoBrowserThePlayerIsGivenTheAddress) {
    std::vector<QUrl> asked;
    bool starts = false;
    platform.open_browser = [&](const QUrl& url) {
        asked.push_back(url);
        return starts;
    };
    ASSERT_TRUE(machine.choose_menu("Help/Online Help"));
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(platform.boxes.size(), 1u);
    const std::string address = asked[0].toString().toStdString();
    EXPECT_NE(platform.boxes[0].second.find(address), std::string::npos)
        << platform.boxes[0].second;

    starts = true; // a browser opens the page: nothing more to say
    ASSERT_TRUE(machine.choose_menu("Help/Visit Website"));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST(MessageBox, IsWideEnoughForItsWholeTitle) {
    for (const char* title : {"Begin New Game", "Reset Machine Statistics"}) {
        QMessageBox box(QMessageBox::Question, title, "Are you sure?",
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        const int narrow = box.width();
        box.hide();
        make_room_for_title(box);
        box.show();
        EXPECT_GE(box.width(), title_bar_width(title)) << title;
        EXPECT_GT(box.width(), narrow) << title; // it was too narrow before
        box.hide();
    }
}
