#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "machine/state_files.hpp"

namespace lodestone {
namespace {

std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(StateFiles, EveryFloatWrittenReadsBackToTheSameBits) {
    std::mt19937 gen(99);
    std::uniform_int_distribution<std::uint32_t> any;
    int tried = 0;
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(any(gen));
        if (!std::isfinite(f)) continue;
        ++tried;
        const std::string text = write_float(f);
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text; // plain decimal
        const auto back = parse_float(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(bits(*back), bits(f)) << text;
    }
    EXPECT_GT(tried, 190000);
    for (float f : {0.0f, 0.25f, 1.6f, 3.6f, 80.0f, 125.0f, -0.6f, 82.999954f, 1e-30f, 3e38f})
        EXPECT_EQ(bits(*parse_float(write_float(f))), bits(f)) << f;
    EXPECT_EQ(write_float(100.0f), "100");
    EXPECT_EQ(write_float(0.25f), "0.25");
}

TEST(StateFiles, GameFileRoundTripInItsLineFormat) {
    MachineState s;
    default_game_state(s);
    s.money_in = 100.25f;
    s.money_out = 82.999954f;
    s.last_win = 3;
    s.reel_position = {0, 6, 13, 16};
    s.sound = "off";
    s.led_colour = 4;
    const std::string text = game_file_text(s);
    EXPECT_EQ(text.substr(0, 22), "100.25\r\n82.999954\r\n3\r\n");
    EXPECT_NE(text.find("\r\n\"off\"\r\n\"yes\"\r\n4\r\n"), std::string::npos);
    MachineState t;
    ASSERT_EQ(parse_game_file(text, t), "");
    EXPECT_EQ(bits(t.money_out), bits(s.money_out));
    EXPECT_EQ(t.reel_position, s.reel_position);
    EXPECT_EQ(t.sound, "off");
    EXPECT_EQ(t.flashing_logo, "yes");
    EXPECT_EQ(t.led_colour, 4);
}

TEST(StateFiles, ReaderTakesQuotedTextsCommasSpacesAndBareDecimals) {
    const auto fields = read_fields("  .25 \r\n\"  Bob, Jr\" \r\n7, 8\n-0.6\r\n\"\"\r\n");
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], ".25");
    EXPECT_EQ(fields[1], "  Bob, Jr");
    EXPECT_EQ(fields[2], "7");
    EXPECT_EQ(*parse_float(fields[0]), 0.25f);
    EXPECT_EQ(*parse_float(fields[3]), -0.6f);
    EXPECT_EQ(fields[4], "");
}

TEST(StateFiles, ShortOrGarbledFilesAreRefusedWhole) {
    MachineState s;
    default_game_state(s);
    s.money_in = 555;
    const MachineState before = s;
    const char* bad[] = {
        "",              // empty
        "100\r\n80\r\n", // short
        "100\r\n80\r\nabc\r\n125\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n\"on\"\r\n"
        "\"yes\"\r\n1\r\n", // not a number
        "100\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0\r\n0\r\n99999\r\n1\r\n1\r\n1\r\n\"on\"\r\n"
        "\"yes\"\r\n1\r\n", // beyond 16 bits
        "nan\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n\"on\"\r\n"
        "\"yes\"\r\n1\r\n", // not finite
    };
    for (const char* content : bad) {
        EXPECT_NE(parse_game_file(content, s), "") << content;
        EXPECT_EQ(s.money_in, before.money_in);
    }
    EXPECT_NE(parse_hscore_file("1\r\n2\r\n", s), "");
}

TEST(StateFiles, HighScoreFileRoundTrip) {
    MachineState s;
    default_hscore_state(s);
    s.hiscore_value[1] = 26;
    s.hiscore_name[1] = "            Ann";
    const std::string text = hscore_file_text(s);
    EXPECT_EQ(text.substr(0, 4), "26\r\n");
    EXPECT_NE(text.find("\"            Ann\"\r\n\"               \"\r\n"), std::string::npos);
    MachineState t;
    ASSERT_EQ(parse_hscore_file(text, t), "");
    EXPECT_EQ(t.hiscore_value, s.hiscore_value);
    EXPECT_EQ(t.hiscore_name, s.hiscore_name);
}

TEST(StateFiles, AtomicWriteReplacesWholeAndReportsFailure) {
    const auto folder = std::filesystem::temp_directory_path() / "lodestone-atomic-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "game.dat";
    EXPECT_EQ(write_file_atomically(path, "one\r\n"), "");
    EXPECT_EQ(write_file_atomically(path, "two\r\n"), "");
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "two\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "game.dat.new"));
    EXPECT_NE(write_file_atomically(folder / "missing" / "game.dat", "x"), "");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace lodestone

namespace lodestone {
namespace {

// game.dat line by line, and the reason each kind of broken file gives.
TEST(StateFiles, GameFileLinesInOrderAndTheReasonsForRefusal) {
    MachineState s;
    default_game_state(s);
    s.pot_c = 0.5f;
    s.reel_position = {0, 3, 2, 1};
    EXPECT_EQ(game_file_text(s), "100\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0.5\r\n0\r\n"
                                 "3\r\n2\r\n1\r\n1\r\n\"on\"\r\n\"yes\"\r\n1\r\n");
    struct Case {
        std::string content;
        const char* reason;
    };
    const std::string good = game_file_text(s);
    const std::vector<Case> cases{
        {"1\r\n2\r\n3\r\n", "it has 3 of its 16 lines"},
        {"1\r\n2\r\n3\r\nfour\r\n" + good.substr(good.find("0\r\n0\r\n0\r\n0.5")),
         "line 4 is not a number"},
        {good.substr(0, good.find("3\r\n2\r\n1")) +
             "3\r\n2.5x\r\n1\r\n1\r\n\"on\"\r\n\"yes\"\r\n1\r\n",
         "line 11 is not a whole number"},
        {good.substr(0, good.rfind("1\r\n")) + "99999\r\n", "line 16 is not a whole number"},
    };
    for (const Case& c : cases) {
        MachineState t;
        EXPECT_EQ(parse_game_file(c.content, t), c.reason) << c.content;
    }
    MachineState t;
    EXPECT_EQ(parse_hscore_file("1\r\n2\r\nx\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"
                                "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n",
                                t),
              "line 3 is not a whole number");
    EXPECT_EQ(parse_hscore_file("1\r\n", t), "it has 1 of its 20 lines");
}

} // namespace
} // namespace lodestone
