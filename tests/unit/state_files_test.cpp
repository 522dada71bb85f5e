/*
 * Checks the two text save files and the float text they rely on. Floats are written as plain
 * decimals that must read back to the same bit pattern. game.dat and hscore.dat are written one
 * value per CRLF line and read back field by field; an empty result string means success, anything
 * else is a message. A file of the wrong length or holding control bytes is refused whole, while a
 * single unreadable line only falls back to that field's default and is named in the optional
 * remarks list. Saves go through write_file_atomically, which replaces the whole file and reports
 * failure as text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "machine/state_files.hpp"
#include "temp_folder.hpp"

namespace lodestone {
namespace {

std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(StateFiles, EveryFloatWrittenReadsBackToTheSameBits) {
    // A fixed seed keeps the 200000 draws the same on every run.
    std::mt19937 gen(99);
    std::uniform_int_distribution<std::uint32_t> any;
    int tried = 0;
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(any(gen));
        // About one pattern in 256 has an all-ones exponent (NaN or infinity), so roughly 780 of
        // the 200000 are skipped and more than 190000 must remain.
        if (!std::isfinite(f)) continue;
        ++tried;
        const std::string text = write_float(f);
        // The writer may never fall back to exponent notation, even for 1e-30f or 3e38f below,
        // which then need long plain decimals.
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text; // plain decimal
        const auto back = parse_float(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(bits(*back), bits(f)) << text;
    }
    EXPECT_GT(tried, 190000);
    // Hand-picked edges: values with no short exact decimal such as 82.999954f, a tiny magnitude
    // and one near the float maximum.
    for (float f : {0.0f, 0.25f, 1.6f, 3.6f, 80.0f, 125.0f, -0.6f, 82.999954f, 1e-30f, 3e38f})
        EXPECT_EQ(bits(*parse_float(write_float(f))), bits(f)) << f;
    // Whole values carry no decimal point and fractions no trailing zeros.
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
    // The first 22 characters are the first three lines: 8 for "100.25" with its CRLF, 11 for
    // "82.999954", 3 for the last win.
    EXPECT_EQ(text.substr(0, 22), "100.25\r\n82.999954\r\n3\r\n");
    // Texts are written inside double quotes; "yes" comes from default_game_state and 4 is the LED
    // colour set above.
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
    // Unquoted fields lose surrounding spaces, a quoted one keeps its inner spaces and commas, an
    // unquoted line keeps only what precedes its first comma, a bare "\n" also ends a line, and ""
    // is an empty text.
    const auto fields = read_fields("  .25 \r\n\"  Bob, Jr\" \r\n7, 8\n-0.6\r\n\"\"\r\n");
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], ".25");
    EXPECT_EQ(fields[1], "  Bob, Jr");
    EXPECT_EQ(fields[2], "7");
    EXPECT_EQ(*parse_float(fields[0]), 0.25f);
    EXPECT_EQ(*parse_float(fields[3]), -0.6f);
    EXPECT_EQ(fields[4], "");
}

// A good game.dat with one line replaced.
std::string game_file_with(int line, const std::string& value) {
    std::vector<std::string> lines = {"100.5", "81.25", "3",  "125", "0", "0",       "0",      "0",
                                      "0",     "6",     "13", "16",  "2", "\"off\"", "\"no\"", "4"};
    lines[static_cast<std::size_t>(line - 1)] = value;
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

TEST(StateFiles, ShortLongOrBinaryFilesAreRefusedWhole) {
    MachineState s;
    default_game_state(s);
    s.money_in = 555;
    const std::string good = game_file_with(1, "100.5");
    const std::string bad[] = {
        "",                                             // empty
        "100\r\n80\r\n",                                // short
        good + "7\r\n",                                 // long: a seventeenth value
        game_file_with(14, std::string("\"o\0f\"", 5)), // binary: a NUL byte
        good.substr(0, 20) + "\x01" + good.substr(20),  // binary: a control character
    };
    for (const std::string& content : bad) {
        // Each refused file must leave money_in at 555: nothing from a partial read may reach the
        // state.
        EXPECT_NE(parse_game_file(content, s), "") << content;
        EXPECT_EQ(s.money_in, 555);
    }
    // Two lines are far too few for a high-score file, so it is refused as well.
    EXPECT_NE(parse_hscore_file("1\r\n2\r\n", s), "");
    // Blank lines after the last value are not values.
    EXPECT_EQ(parse_game_file(good + "\r\n\r\n  \r\n", s), "");
    // Only the accepted file replaces money_in, with its first line.
    EXPECT_EQ(s.money_in, 100.5f);
}

TEST(StateFiles, OneBadLineTakesItsDefaultAndTheOthersAreKept) {
    struct Case {
        int line;
        std::string value;
        // Pointer to a float field whose good value must survive the bad line.
        float MachineState::*kept_float; // a good value that must survive
    };
    const Case cases[] = {
        {1, "nan", &MachineState::money_out},    // not finite
        {3, "abc", &MachineState::money_in},     // not a number
        {10, "70000", &MachineState::money_out}, // beyond 16 bits
        {13, "", &MachineState::money_in},       // empty
        {16, "1e9", &MachineState::money_in},    // beyond 16 bits
    };
    for (const Case& c : cases) {
        MachineState s;
        std::vector<std::string> bad_lines;
        // The file is still accepted; the bad line only adds one remark.
        ASSERT_EQ(parse_game_file(game_file_with(c.line, c.value), s, &bad_lines), "") << c.line;
        ASSERT_EQ(bad_lines.size(), 1u) << c.line;
        EXPECT_EQ(bad_lines[0].rfind("line " + std::to_string(c.line) + " ", 0), 0u)
            << bad_lines[0];
        MachineState d;
        default_game_state(d);
        MachineState good;
        ASSERT_EQ(parse_game_file(game_file_with(1, "100.5"), good), "");
        EXPECT_EQ(s.*c.kept_float, good.*c.kept_float) << c.line;
        // The bad line has its default; every other value is the file's.
        switch (c.line) {
        case 1:
            EXPECT_EQ(s.money_in, d.money_in);
            break;
        case 3:
            EXPECT_EQ(s.last_win, d.last_win);
            break;
        case 10:
            EXPECT_EQ(s.reel_position[1], d.reel_position[1]);
            break;
        case 13:
            EXPECT_EQ(s.reel_speed, d.reel_speed);
            break;
        case 16:
            EXPECT_EQ(s.led_colour, d.led_colour);
            break;
        }
        EXPECT_EQ(s.reel_position[3], 16) << c.line;
        EXPECT_EQ(s.sound, "off") << c.line;
    }
    // In hscore.dat a bad value is 0 and the other rows stay.
    MachineState h;
    // Ten values, then ten quoted names; "lots" is row 2's value, so only that row reads as 0.
    std::string text = "30\r\nlots\r\n10\r\n9\r\n8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n";
    for (int i = 1; i <= 10; ++i)
        text += "\"Name " + std::to_string(i) + "\"\r\n";
    std::vector<std::string> bad_lines;
    ASSERT_EQ(parse_hscore_file(text, h, &bad_lines), "");
    EXPECT_EQ(h.hiscore_value[1], 30);
    EXPECT_EQ(h.hiscore_value[2], 0);
    EXPECT_EQ(h.hiscore_value[3], 10);
    EXPECT_EQ(h.hiscore_name[2], "Name 2");
    ASSERT_EQ(bad_lines.size(), 1u);
}

TEST(StateFiles, NamesAreCutToFifteenCharactersOnReading) {
    std::string text;
    for (int i = 1; i <= 10; ++i)
        text += std::to_string(40 - i) + "\r\n";
    const std::string pounds = "\xC2\xA3\xC2\xA3\xC2\xA3"; // three pound signs, six bytes
    // Rows take these four names in turn, so row 2 is three pound signs and twenty x's: 23
    // characters and 26 bytes, cut to 15 characters, or 3 signs and 12 x's.
    const std::string names[] = {std::string(1000, 'W'), pounds + std::string(20, 'x'), "Ann",
                                 pounds};
    for (int i = 1; i <= 10; ++i)
        text += "\"" + names[(i - 1) % 4] + "\"\r\n";
    MachineState s;
    ASSERT_EQ(parse_hscore_file(text, s), "");
    EXPECT_EQ(s.hiscore_name[1], std::string(15, 'W'));
    EXPECT_EQ(s.hiscore_name[2], pounds + std::string(12, 'x')); // characters, not bytes
    EXPECT_EQ(s.hiscore_name[3], "Ann");
    EXPECT_EQ(s.hiscore_name[4], pounds);
}

TEST(StateFiles, HighScoreFileRoundTrip) {
    MachineState s;
    default_hscore_state(s);
    s.hiscore_value[1] = 26;
    // Twelve leading spaces plus "Ann" make exactly fifteen characters, which quoting keeps.
    s.hiscore_name[1] = "            Ann";
    const std::string text = hscore_file_text(s);
    EXPECT_EQ(text.substr(0, 4), "26\r\n");
    // Row 2 still holds its default, a name of fifteen spaces.
    EXPECT_NE(text.find("\"            Ann\"\r\n\"               \"\r\n"), std::string::npos);
    MachineState t;
    ASSERT_EQ(parse_hscore_file(text, t), "");
    EXPECT_EQ(t.hiscore_value, s.hiscore_value);
    EXPECT_EQ(t.hiscore_name, s.hiscore_name);
}

std::string content_of(const std::filesystem::path& path) {
    // Reads in binary so the CRLF endings come back unchanged.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(StateFiles, AtomicWriteReplacesWholeAndReportsFailure) {
    const TempFolder folder("lodestone-atomic");
    const auto path = folder.path() / "game.dat";
    EXPECT_EQ(write_file_atomically(path, "one\r\n"), "");
    EXPECT_EQ(write_file_atomically(path, "two\r\n"), "");
    EXPECT_EQ(content_of(path), "two\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A path into a folder that does not exist yields a message, not an exception.
    EXPECT_NE(write_file_atomically(folder.path() / "missing" / "game.dat", "x"), "");
}

TEST(StateFiles, ASaveFollowsNoPlantedLink) {
    const TempFolder folder("lodestone-links");
    const auto victim = folder.path() / "victim";
    std::ofstream(victim) << "precious";
    // Links where the old fixed temporary name was, and in place of the file itself.
    std::filesystem::create_symlink(victim, folder.path() / "game.dat.new");
    std::filesystem::create_symlink(victim, folder.path() / "hscore.dat.new");
    // Links sit at both ".new" names and at game.dat itself, all pointing at one file.
    std::filesystem::create_symlink(victim, folder.path() / "game.dat");
    EXPECT_EQ(write_file_atomically(folder.path() / "game.dat", "saved\r\n"), "");
    EXPECT_EQ(write_file_atomically(folder.path() / "hscore.dat", "saved\r\n"), "");
    // Both saves must succeed without writing through any link, leaving the linked file as it was
    // and game.dat a plain file with the new text.
    EXPECT_EQ(content_of(victim), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() / "game.dat"));
    EXPECT_EQ(content_of(folder.path() / "game.dat"), "saved\r\n");
    EXPECT_EQ(content_of(folder.path() / "hscore.dat"), "saved\r\n");
}

} // namespace
} // namespace lodestone

namespace lodestone {
namespace {

// game.dat line by line, and the reader taking each line back as the same field: a line
// that does not read takes that field's default and is named by its number.
TEST(StateFiles, GameFileLinesInOrderAndEachLineReadBackAsItsField) {
    MachineState s;
    default_game_state(s);
    s.pot_c = 0.5f;
    s.reel_position = {0, 3, 2, 1};
    const std::string text = game_file_text(s);
    EXPECT_EQ(text, "100\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0.5\r\n0\r\n"
                    "3\r\n2\r\n1\r\n1\r\n\"on\"\r\n\"yes\"\r\n1\r\n");
    struct Case {
        std::size_t line;    // 1-based
        const char* written; // what the line holds instead
        const char* remark;  // what the reader says of it
    };
    const std::vector<Case> cases{
        {4, "full", "line 4 is not a number; it takes its default"},
        {11, "2.5x", "line 11 is not a whole number from -32768 to 32767; it takes its default"},
        {16, "99999", "line 16 is not a whole number from -32768 to 32767; it takes its default"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // Splits at each CRLF; the text ends with one, so the loop stops exactly at its end.
        for (std::size_t at = 0; at < text.size();) {
            const auto end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        lines[c.line - 1] = c.written;
        std::string content;
        for (const auto& l : lines)
            content += l + "\r\n";
        MachineState t;
        std::vector<std::string> remarks;
        ASSERT_EQ(parse_game_file(content, t, &remarks), "") << c.line;
        ASSERT_EQ(remarks.size(), 1u) << c.line;
        EXPECT_EQ(remarks[0], c.remark);
        // Every other field came back from its own line.
        EXPECT_EQ(t.pot_c, 0.5f);
        EXPECT_EQ(t.reel_position[1], 3);
        EXPECT_EQ(t.reel_position[2], c.line == 11 ? 1 : 2);
        EXPECT_EQ(t.hopper, 125.0f);
        EXPECT_EQ(t.sound, "on");
    }
}

} // namespace
} // namespace lodestone
