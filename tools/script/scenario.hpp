// Scenario files: the machine run headless in virtual time, driven line by line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lodestone::script {

// One line of a scenario, split into words: quoted strings keep their spaces (with \" and
// \\ unescaped) and are marked as quoted.
struct Word {
    std::string text;
    bool quoted = false;
};
std::vector<Word> split_words(const std::string& line, std::string& error);

// A check NAME OP VALUE, split at the operator outside quotes and parentheses.
struct Check {
    std::string name, op, value;
    bool value_quoted = false;
};
std::optional<Check> parse_check(const std::string& text, std::string& error);

// Reads a number the way scenarios write them (0.25, -3, .5).
std::optional<double> parse_number(const std::string& text);
// Reads &HBBGGRR.
std::optional<unsigned> parse_colour(const std::string& text);

// Told when the run is inside a machine handler (for the hang watchdog) and which line
// is running.
struct Watch {
    std::function<void(int line)> on_line;
    std::function<void(bool entering)> on_handler;
};

struct Outcome {
    bool passed = false;
    int checks = 0;
    int line = 0;          // the failing line
    std::string line_text; // its text
    std::string message;   // "expected ..., got ..." or the error
};

// Runs one scenario file's content in a fresh machine whose program folder is `folder`.
// Lines printed by `print` and `dump` go to `out`. `path` is the file the content came
// from: `include` reads its files relative to it (to the working folder when empty).
Outcome run_scenario(const std::string& content, const std::string& folder, const Watch& watch,
                     std::function<void(const std::string&)> out, const std::string& path = "");

} // namespace lodestone::script
