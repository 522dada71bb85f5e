/*
 * Checks that parse_music_command splits the four command texts into verb, path, alias and start
 * position, matching command words in any case and spacing, and that any other text gives
 * Verb::unknown.
 */
#include <gtest/gtest.h>

#include "desktop/music_command.hpp"

using lodestone::desktop::MusicCommand;
using lodestone::desktop::parse_music_command;
using Verb = MusicCommand::Verb;

TEST(MusicCommand, TheMachinesFourCommands) {
    const MusicCommand open = parse_music_command(
        "open \"/opt/my games/lodestone/sounds/music.mid\" type sequencer  alias mid1");
    EXPECT_EQ(open.verb, Verb::open);
    EXPECT_EQ(open.path, "/opt/my games/lodestone/sounds/music.mid");
    EXPECT_EQ(open.alias, "mid1");

    const MusicCommand play = parse_music_command("play mid1 from 0");
    EXPECT_EQ(play.verb, Verb::play);
    EXPECT_EQ(play.alias, "mid1");
    EXPECT_EQ(play.from, 0);

    EXPECT_EQ(parse_music_command("stop mid1").verb, Verb::stop);
    EXPECT_EQ(parse_music_command("stop mid1").alias, "mid1");
    EXPECT_EQ(parse_music_command("close mid1").verb, Verb::close);
}

TEST(MusicCommand, CommandWordsIgnoreCaseAndSpacing) {
    const MusicCommand play = parse_music_command("  PLAY   mid1  FROM 250 ");
    EXPECT_EQ(play.verb, Verb::play);
    EXPECT_EQ(play.from, 250);
    EXPECT_EQ(parse_music_command("Open music.mid Alias tune").alias, "tune");
}

// Each text breaks one rule: empty, no alias, an unknown verb, from with no number or a
// non-number, a word left over, type with no value, a quoted verb, an unknown option.
TEST(MusicCommand, AnythingElseIsNotUnderstood) {
    for (const char* text :
         {"", "play", "pause mid1", "play mid1 from", "play mid1 from x", "stop mid1 now",
          "open \"a.mid\" type", "\"play\" mid1", "open a.mid colour red"})
        EXPECT_EQ(parse_music_command(text).verb, Verb::unknown) << '"' << text << '"';
}
