/*
 * Checks the scenario script runner, which runs text through run_scenario in a temporary program
 * folder and collects every printed line. Each Outcome reports whether the script passed, the
 * failing line, a message and the number of checks made. The cases cover errors tied to their
 * line, values compared by their kind, and the word, check, number and colour parsers. They also
 * cover includes resolved from the including file's folder, including cycle, depth and file-type
 * refusals. The last case covers timers that tick with no handler.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenario.hpp"
#include "temp_folder.hpp"

namespace lodestone::script {
namespace {

// printed holds each line the script printed, each followed by a newline.
struct ScriptRun {
    Outcome outcome;
    std::string printed;
};

// Runs the content as the file `path` (for its includes) in a program folder of its own.
ScriptRun run(const std::string& content, const std::string& path = "") {
    // Each run makes its own TempFolder, and its path is passed as the program folder. Files a
    // script writes therefore land there.
    const TempFolder folder("lodestone-script-test");
    ScriptRun r;
    // The path is what includes resolve against; with the default empty path a script is run with
    // no file of its own.
    r.outcome = run_scenario(
        content, folder.path().string(), Watch{},
        [&](const std::string& line) { r.printed += line + "\n"; }, path);
    return r;
}

// Every bad input must end as a failed outcome that names the offending line and carries a
// fragment of the reason.
TEST(Script, ErrorsNameTheirLineAndNeverCrash) {
    struct Case {
        const char* content;
        int line;
        const char* message_part;
    };
    // draw takes only values in [0, 1), so both 1.0 and -0.1 fail. An until that never holds
    // within its time fails with "still not".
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

// Credits compare as numbers, so 5, 5.00 and > 4.99 all hold. A colour written &HFF equals 255.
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
    // Only the fifteen expect lines count as checks; set and print do not.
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
    // Parentheses and quotes inside the name stay part of it, so the split happens at the operator
    // outside them.
    const auto check = parse_check(R"(checked("Options/Sound On") == yes)", error);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->name, R"(checked("Options/Sound On"))");
    EXPECT_EQ(check->op, "==");
    const auto file = parse_check("file(game.dat, 1) <= \"100\"", error);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "file(game.dat, 1)");
    EXPECT_EQ(file->op, "<=");
    EXPECT_TRUE(file->value_quoted);
    // A leading dot and a minus are accepted, but an exponent is refused.
    EXPECT_EQ(parse_number(".5"), 0.5);
    EXPECT_EQ(parse_number("-3"), -3.0);
    EXPECT_FALSE(parse_number("1e5"));
    EXPECT_EQ(parse_colour("&HFF80FF"), 0xFF80FFu);
}

} // namespace
} // namespace lodestone::script

namespace lodestone::script {
namespace {

// Escaped quotes and backslashes set by one line must compare equal when written the same way in a
// check.
TEST(Script, EscapedQuotesSurviveInChecks) {
    const ScriptRun r = run("boot\nset current_feature \"say \\\"hi\\\" \\\\ now\"\n"
                            "expect current_feature == \"say \\\"hi\\\" \\\\ now\"\n");
    EXPECT_TRUE(r.outcome.passed) << r.outcome.message;
}

} // namespace
} // namespace lodestone::script

namespace lodestone::script {
namespace {

// Writes a file of the test's folder and returns its path.
std::string write(const std::filesystem::path& path, const std::string& text) {
    // Parent folders are made first so nested fixture paths can be written.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the CRLF in the table's comment line as written, so the reader must accept
    // it.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(Script, IncludeRunsAFileInPlaceRelativeToTheIncludingFile) {
    const TempFolder files("lodestone-include-test");
    const auto& top = files.path();
    const std::string blank = "\"               \"\n";
    // A comment line, a file block of ten scores (30, 20, then zeros), then ten blank names.
    std::string table = "# two scores\r\nfile hscore.dat\n30\n20\n0\n0\n0\n0\n0\n0\n0\n0\n";
    for (int i = 0; i < 10; ++i)
        table += blank;
    // After end, include notes.scn is resolved in the fixtures folder beside table.scn.
    write(top / "fixtures" / "table.scn", table + "end\ninclude notes.scn\n");
    // Inside a file block an include line is only text.
    write(top / "fixtures" / "notes.scn", "file notes.txt\ninclude table.scn\nend\n");
    write(top / "fixtures" / "check.scn", "expect hiscore_value(2) == 20\n");
    // The included check.scn's expect counts too, giving three checks.
    const ScriptRun r = run("include fixtures/table.scn\n"
                            "boot\n"
                            "expect hiscore_value(1) == 30\n"
                            "include fixtures/check.scn\n"
                            "expect file(notes.txt, 1) == \"include table.scn\"\n",
                            (top / "main.scn").string());
    EXPECT_TRUE(r.outcome.passed) << r.outcome.line << ": " << r.outcome.message;
    EXPECT_EQ(r.outcome.checks, 3);
}

TEST(Script, IncludeFailuresNameTheIncludedFileAndLine) {
    const TempFolder files("lodestone-include-test");
    const auto& top = files.path();
    const std::string bad = write(top / "inc" / "bad.scn", "boot\n\nexpect credits == 4\n");
    write(top / "inc" / "a.scn", "include b.scn\n");
    // b.scn names a.scn by a different path; the cycle must still be caught.
    write(top / "inc" / "b.scn", "include ../inc/a.scn\n");
    write(top / "inc" / "self.scn", "include self.scn\n");
    // A chain of distinct files deeper than any fixture needs.
    for (int i = 0; i < 40; ++i)
        write(top / "deep" / (std::to_string(i) + ".scn"),
              "include " + std::to_string(i + 1) + ".scn\n");
    // The chain of includes ends at 40.scn, which only boots; that is 41 files deep.
    write(top / "deep" / "40.scn", "boot\n");
    struct Case {
        const char* content;
        int line;
        std::string message_part;
    };
    // The failure is reported on the top file's include line, and the message identifies the file.
    const Case cases[] = {
        {"# comment\ninclude inc/bad.scn\n", 2,
         bad + ":3: expect credits == 4: expected credits == 4, got 5"},
        {"include inc/missing.scn\n", 1, "cannot read"},
        {"include /dev/zero\n", 1, "not a plain file"},
        {"include\n", 1, "usage: include FILE"},
        {"include inc/a.scn\n", 1, "include cycle"},
        {"include inc/self.scn\n", 1, "include cycle"},
        {"include deep/0.scn\n", 1, "nest deeper"},
    };
    for (const Case& c : cases) {
        const ScriptRun r = run(c.content, (top / "main.scn").string());
        EXPECT_FALSE(r.outcome.passed) << c.content;
        EXPECT_EQ(r.outcome.line, c.line) << c.content;
        EXPECT_NE(r.outcome.message.find(c.message_part), std::string::npos)
            << c.content << " -> " << r.outcome.message;
    }
}

// A running timer that ticks with nothing to run is a fault of the machine, named with its
// line; one the file switched on itself to look at the board around it is its own affair.
TEST(Script, ATimerTickingWithNoHandlerFailsTheFile) {
    // debug-unhandle takes the handler from main.butflash, so its next tick within the advance
    // fails the script on that line.
    const ScriptRun r = run("boot\n"
                            "debug-unhandle main.butflash\n"
                            "advance 2000\n");
    EXPECT_FALSE(r.outcome.passed);
    EXPECT_EQ(r.outcome.line, 3);
    EXPECT_EQ(r.outcome.message, "the timer main.butflash ticked with no handler");

    // Once the script itself enables the timer, its ticks without a handler do not fail the
    // script.
    const ScriptRun own = run("boot\n"
                              "debug-unhandle main.butflash\n"
                              "set main.butflash.enabled true\n"
                              "advance 2000\n");
    EXPECT_TRUE(own.outcome.passed) << own.outcome.line << ": " << own.outcome.message;
}

} // namespace
} // namespace lodestone::script
