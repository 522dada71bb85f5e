/*
 * Turns one music-device command string into a MusicCommand: split cuts it into words, keeping
 * quoted runs whole, verb_of reads the first word, and parse_music_command checks the remaining
 * words against that verb's form. Any string that fits no form yields a default MusicCommand, with
 * verb unknown and its other fields empty or zero.
 */
#include "desktop/music_command.hpp"

#include <cstdlib>
#include <vector>

#include "core/surface.hpp"

namespace lodestone::desktop {
namespace {

struct Word {
    std::string text;
    bool quoted = false;
};

// Only spaces and tabs separate words, and a quote inside an unquoted word stays part of it. A
// quote with no closing partner takes the rest of the text, so "a b gives the one quoted word a b.
std::vector<Word> split(const std::string& text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        Word word;
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            word.text =
                text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            word.quoted = true;
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            const std::size_t end = text.find_first_of(" \t", i);
            word.text = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? text.size() : end;
        }
        words.push_back(std::move(word));
    }
    return words;
}

MusicCommand::Verb verb_of(const std::string& word) {
    const std::string w = lower(word);
    if (w == "open") return MusicCommand::Verb::open;
    if (w == "play") return MusicCommand::Verb::play;
    if (w == "stop") return MusicCommand::Verb::stop;
    if (w == "close") return MusicCommand::Verb::close;
    return MusicCommand::Verb::unknown;
}

bool whole_number(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character that is not part of the number, so 12x leaves end on x
    // and is rejected; a leading sign, as in -5, is accepted.
    return *end == '\0';
}

} // namespace

MusicCommand parse_music_command(const std::string& text) {
    MusicCommand command;
    const std::vector<Word> words = split(text);
    // A quoted first word cannot be a verb, and every form needs a second word.
    if (words.size() < 2 || words[0].quoted) return command;
    const MusicCommand::Verb verb = verb_of(words[0].text);
    if (verb == MusicCommand::Verb::open) {
        // open PATH [type DEVICE] [alias NAME]
        command.path = words[1].text;
        // Reads key-value pairs after the path, and any value of type is taken as it is. With open
        // "a.mid" type sequencer alias mid1 (six words), i visits 2 and 4.
        for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
            const std::string key = lower(words[i].text);
            if (key == "alias")
                command.alias = words[i + 1].text;
            else if (key != "type")
                return {};
        }
        // An odd count means a key without its value, which the loop above leaves unread.
        if (words.size() % 2 != 0) return {};
        if (command.alias.empty()) command.alias = command.path;
    } else if (verb != MusicCommand::Verb::unknown) {
        // VERB ALIAS, and for play an optional "from POSITION"
        command.alias = words[1].text;
        if (verb == MusicCommand::Verb::play && words.size() == 4 &&
            lower(words[2].text) == "from") {
            if (!whole_number(words[3].text, command.from)) return {};
        } else if (words.size() != 2) {
            return {};
        }
    } else {
        return {};
    }
    command.verb = verb;
    return command;
}

} // namespace lodestone::desktop
