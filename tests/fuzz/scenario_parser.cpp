// Fuzzes the scenario parser line by line: words, checks, numbers and colours. Errors are
// answers; crashes, hangs and huge allocations are faults. Words that split cleanly are
// written back quoted and must split into the same words again.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "scenario.hpp"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lodestone::script;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(lines, line)) {
        std::string error;
        const auto words = split_words(line, error);
        for (const Word& w : words) {
            (void)parse_number(w.text);
            (void)parse_colour(w.text);
        }
        std::string check_error;
        (void)parse_check(line, check_error);
        if (!error.empty() || words.empty()) continue;
        std::string again_line;
        for (const Word& w : words)
            again_line += (again_line.empty() ? "" : " ") + quoted(w.text);
        std::string again_error;
        const auto again = split_words(again_line, again_error);
        if (!again_error.empty() || again.size() != words.size()) std::abort();
        for (std::size_t i = 0; i < words.size(); ++i)
            if (again[i].text != words[i].text || !again[i].quoted) std::abort();
    }
    return 0;
}
