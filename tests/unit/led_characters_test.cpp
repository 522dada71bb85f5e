#include <gtest/gtest.h>

#include "core/led_characters.hpp"

using lodestone::led_text;

// What a typed text keeps for the LED line: the characters it can show, counted as
// characters (the pound sign is two bytes and one character), up to the limit.
TEST(LedText, KeepsWhatTheLineShowsUpToTheLimit) {
    struct Case {
        const char* typed;
        int most;
        const char* kept;
    };
    const Case cases[] = {
        {"Sue", 15, "Sue"},
        {"ABCDEFGHIJKLMNOPQRST", 15, "ABCDEFGHIJKLMNO"},
        {"\xC2\xA3\xC2\xA3\xC2\xA3", 2, "\xC2\xA3\xC2\xA3"}, // £££ cut to two pound signs
        {"Zo\xC3\xAB", 15, "Zo"},                            // ë is left out
        {"a\xE2\x82\xAC"
         "b",
         15, "ab"}, // so is the euro sign
        {"a\tb\nc\x7F"
         "d",
         15, "abcd"}, // and control characters
        {"a\xA3\xC2"
         "b\xC2",
         15, "ab"}, // and broken bytes
        {"\"quote\" \\ ~", 15, "\"quote\" \\ ~"},
        {"", 15, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(led_text(c.typed, c.most), c.kept) << c.typed;
}
