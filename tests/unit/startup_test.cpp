#include <gtest/gtest.h>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

// The splash opens the tune by its full path in quotes, with two spaces before "alias".
TEST(Startup, OpensTheTuneWithTheSequencerCommand) {
    RecordingPlatform platform;
    SeededRandom random;
    Machine machine(platform, random, "/opt/lodestone");
    machine.launch();
    ASSERT_EQ(platform.music.size(), 1u);
    EXPECT_EQ(platform.music[0],
              "open \"/opt/lodestone/sounds/music.mid\" type sequencer  alias mid1");
    EXPECT_EQ(machine.state.music_path, "\"/opt/lodestone/sounds/music.mid\"");
}

} // namespace
} // namespace lodestone

namespace lodestone {
namespace {

// A save that cannot be written is told to the player, file by file, and the machine goes
// on (the shutdown still ends the program).
TEST(Startup, AFailedSaveIsToldToThePlayer) {
    RecordingPlatform platform;
    SeededRandom random;
    Machine machine(platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder");
    machine.launch();
    machine.loop.advance_to(1000);
    ASSERT_TRUE(machine.main.surface.shown());
    machine.choose_menu("Game/Exit");
    ASSERT_EQ(platform.dialogs.size(), 2u);
    EXPECT_EQ(platform.dialogs[0].title, "Lodestone Fruit Machine");
    EXPECT_EQ(platform.dialogs[0].text.rfind("The machine could not save game.dat: ", 0), 0u)
        << platform.dialogs[0].text;
    EXPECT_EQ(platform.dialogs[1].text.rfind("The machine could not save hscore.dat: ", 0), 0u);
    EXPECT_EQ(platform.dialogs[0].icon, Icon::exclamation);
    EXPECT_TRUE(machine.ended());
}

} // namespace
} // namespace lodestone
