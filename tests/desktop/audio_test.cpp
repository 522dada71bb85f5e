// The music device with SDL's silent driver: the machine's own command strings open and
// close its tune, and nothing it is asked can bring the game down.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <functional>

#include "desktop/audio.hpp"

using lodestone::desktop::Audio;

namespace {

const std::filesystem::path sounds = LODESTONE_TEST_SOUNDS;

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

class MusicDevice : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(sounds / "music.mid"))
            GTEST_SKIP() << "the tune has not been generated";
        if (!audio.available()) GTEST_SKIP() << "no audio at all, not even the silent driver";
    }
    Audio audio{sounds};
};

} // namespace

TEST_F(MusicDevice, OpensPlaysStopsAndClosesTheTuneByItsAlias) {
    audio.music_command("open " + quoted(sounds / "music.mid") + " type sequencer  alias mid1");
    EXPECT_EQ(audio.tune_alias(), "mid1");
    audio.music_command("play mid1 from 0");
    audio.music_command("stop mid1");
    audio.music_command("close mid2"); // not ours
    EXPECT_EQ(audio.tune_alias(), "mid1");
    audio.music_command("close mid1");
    EXPECT_EQ(audio.tune_alias(), "");
}

TEST_F(MusicDevice, FindsTheTuneBesideTheProgramWhenTheMachinesFolderHasNone) {
    const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() /
                                            "lodestone-no-such-folder" / "sounds" / "music.mid";
    audio.music_command("open " + quoted(elsewhere) + " type sequencer  alias mid1");
    EXPECT_EQ(audio.tune_alias(), "mid1");
}

TEST_F(MusicDevice, MissingFilesAndNonsenseAreSilent) {
    audio.music_command("open \"/nowhere/tune.mid\" type sequencer  alias mid1");
    EXPECT_EQ(audio.tune_alias(), "");
    audio.music_command("play mid1 from 0");
    audio.music_command("rewind everything");
    audio.play_wave("no-such-sound.wav");
    audio.play_wave("no-such-sound.wav");
    audio.play_wave("win.wav");
}

TEST_F(MusicDevice, TheTuneIsReadAtItsFirstPlayAndTheDeviceSleepsWhenQuiet) {
    // Nothing has played yet: no device is open.
    EXPECT_TRUE(audio.asleep());
    EXPECT_FALSE(audio.device_open());
    audio.music_command("open " + quoted(sounds / "music.mid") + " type sequencer  alias mid1");
    EXPECT_FALSE(audio.tune_loaded());
    audio.music_command("play mid1 from 0");
    EXPECT_TRUE(audio.tune_loaded());
    EXPECT_FALSE(audio.asleep());
    audio.music_command("stop mid1");
    audio.play_wave("win.wav");
    EXPECT_FALSE(audio.asleep());
    audio.play_wave("no-such-sound.wav"); // cuts nothing off
    const auto wait_for = [](const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 30000) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        return done();
    };
    // The sound ends by itself: the device pauses at once, and closes some seconds later.
    EXPECT_TRUE(wait_for([&] { return audio.asleep(); }));
    EXPECT_TRUE(audio.device_open());
    EXPECT_TRUE(wait_for([&] { return !audio.device_open(); }));
    EXPECT_FALSE(audio.tune_loaded()); // let go with the device
    // The next sound and the tune open it again.
    audio.play_wave("win.wav");
    EXPECT_TRUE(audio.device_open());
    EXPECT_FALSE(audio.asleep());
    audio.music_command("play mid1 from 0");
    EXPECT_TRUE(audio.tune_loaded());
    audio.music_command("close mid1");
    EXPECT_FALSE(audio.tune_loaded());
    EXPECT_EQ(audio.tune_alias(), "");
}
