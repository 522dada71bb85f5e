#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario.hpp"

namespace lodestone::script {
namespace {

struct ScriptRun {
    Outcome outcome;
    std::string printed;
};

ScriptRun run(const std::string& content) {
    const auto folder = std::filesystem::temp_directory_path() / "lodestone-script-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ScriptRun r;
    r.outcome = run_scenario(content, folder.string(), Watch{},
                             [&](const std::string& line) { r.printed += line + "\n"; });
    std::filesystem::remove_all(folder);
    return r;
}

TEST(Script, ErrorsNameTheirLineAndNeverCrash) {
    struct Case {
        const char* content;
        int line;
        const char* message_part;
    };
    const Case cases[] = {
        {"boot\nfrobnicate\n", 2, "unknown command"},
        {"boot\nexpect nosuch == 1\n", 2, "unknown name"},
        {"boot\nexpect main.nosuch.picture == x\n", 2, "unknown name"},
        {"boot\nset main.held1 maybe\n", 2, "bad value"},
        {"draw 1.0\n", 1, "[0, 1)"},
        {"draw -0.1\n", 1, "[0, 1)"},
        {"boot\nset bank 1\nmenu \"Game/New\"\n", 3, "no queued answer"},
        {"boot\nmenu \"Game/Nothing\"\n", 2, "unknown menu entry"},
        {"boot\nkey main bogus\n", 2, "unknown key"},
        {"boot\npress main\n", 2, "BOARD.ELEMENT"},
        {"boot\nexpect credits = 5\n", 2, "NAME OP VALUE"},
        {"boot\nprint \"unterminated\n", 2, "closing quote"},
        {"file game.dat\n100\n", 2, "no end"},
        {"boot\nuntil credits == 4 within 100\n", 2, "still not"},
        {"answer perhaps\n", 1, "yes or no"},
    };
    for (const Case& c : cases) {
        const ScriptRun r = run(c.content);
        EXPECT_FALSE(r.outcome.passed) << c.content;
        EXPECT_EQ(r.outcome.line, c.line) << c.content;
        EXPECT_NE(r.outcome.message.find(c.message_part), std::string::npos)
            << c.content << " -> " << r.outcome.message;
    }
}

TEST(Script, ValuesCompareAsTheirKinds) {
    const ScriptRun r = run("boot\n"
                      "expect credits == 5\n"
                      "expect credits == 5.00\n"
                      "expect credits > 4.99\n"
                      "expect main.displayline.colour == &HFF\n"
                      "expect main.displayline.colour == 255\n"
                      "expect main.held1 == no\n"
                      "expect main.start.enabled == true\n"
                      "expect sound == on\n"
                      "expect checked(\"Options/Sound On\") == yes\n"
                      "expect hiscore_name(10) == \"               \"\n"
                      "set main.toplogo.picture title\n"
                      "expect main.toplogo.picture == title\n"
                      "set main.displayline.colour &H80FF80\n"
                      "print main.displayline.colour\n"
                      "print main.displayline.caption\n"
                      "expect main.open == true\n"
                      "expect software.open == false\n"
                      "expect time == 350\n"
                      "expect lines(game.dat) == 0\n");
    EXPECT_TRUE(r.outcome.passed) << r.outcome.line << ": " << r.outcome.message;
    EXPECT_EQ(r.outcome.checks, 15);
    EXPECT_EQ(r.printed, "main.displayline.colour = &H80FF80\n"
                         "main.displayline.caption = \" 0.00                5.00\"\n");
}

TEST(Script, WordsAndChecksSplitOutsideQuotes) {
    std::string error;
    const auto words = split_words(R"(type Entername.Text1 "A \"B\" \\ £" x)", error);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[2].text, "A \"B\" \\ £");
    EXPECT_TRUE(words[2].quoted);
    const auto check = parse_check(R"(checked("Options/Sound On") == yes)", error);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->name, R"(checked("Options/Sound On"))");
    EXPECT_EQ(check->op, "==");
    const auto file = parse_check("file(game.dat, 1) <= \"100\"", error);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "file(game.dat, 1)");
    EXPECT_EQ(file->op, "<=");
    EXPECT_TRUE(file->value_quoted);
    EXPECT_EQ(parse_number(".5"), 0.5);
    EXPECT_EQ(parse_number("-3"), -3.0);
    EXPECT_FALSE(parse_number("1e5"));
    EXPECT_EQ(parse_colour("&HFF80FF"), 0xFF80FFu);
}

} // namespace
} // namespace lodestone::script

namespace lodestone::script {
namespace {

TEST(Script, EscapedQuotesSurviveInChecks) {
    const ScriptRun r = run("boot\nset current_feature \"say \\\"hi\\\" \\\\ now\"\n"
                            "expect current_feature == \"say \\\"hi\\\" \\\\ now\"\n");
    EXPECT_TRUE(r.outcome.passed) << r.outcome.message;
}

} // namespace
} // namespace lodestone::script
