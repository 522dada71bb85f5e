#include <gtest/gtest.h>

#include "core/machine.hpp"
#include "core/recording_platform.hpp"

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
