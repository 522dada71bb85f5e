#include "machine/state_files.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "machine/machine.hpp"

namespace lodestone {
namespace {

constexpr const char* crlf = "\r\n";

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::string in_quotes(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::vector<std::string> read_fields(const std::string& content) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = trim(line);
        if (!t.empty() && t.front() == '"') {
            // The text runs to the last quote of its line: a text is written unchanged
            // between quotes, so one holding a quote (a player's name) comes back whole.
            const auto close = t.rfind('"');
            fields.push_back(close == 0 ? t.substr(1) : t.substr(1, close - 1));
        } else {
            fields.push_back(trim(line.substr(0, line.find(','))));
        }
    }
    return fields;
}

std::optional<float> parse_float(const std::string& field) {
    if (field.empty()) return std::nullopt;
    float value = 0;
    const char* first = field.data();
    const char* last = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parse_int16(const std::string& field) {
    const auto value = parse_float(field);
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(static_cast<double>(*value));
    if (rounded < -32768 || rounded > 32767) return std::nullopt;
    return static_cast<int>(rounded);
}

std::string write_float(float value) {
    char buffer[128];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

void default_game_state(MachineState& s) {
    s.money_in = 100;
    s.money_out = 80;
    s.last_win = 0;
    s.hopper = 125;
    s.cashbox = 0;
    s.drift = 0;
    s.streak = 0;
    s.pot_c = 0;
    s.saved_value9 = 0;
    s.reel_position = {0, 1, 1, 1};
    s.reel_speed = 1;
    s.sound = word::on;
    s.flashing_logo = word::yes;
    s.led_colour = 1;
}

void default_hscore_state(MachineState& s) {
    for (int i = 1; i <= 10; ++i) {
        s.hiscore_value[i] = 0;
        s.hiscore_name[i] = std::string(15, ' ');
    }
}

namespace {

// Writes the fields of one file, in the order the state lists them: a float as plain
// decimal, a whole number as itself, a text between quotes.
class FileWriter {
  public:
    explicit FileWriter(FieldTags file) : file_(file) {}
    void operator()(const std::string&, float& v, FieldTags tags = untagged) {
        if (tags & file_) out += write_float(v) + crlf;
    }
    void operator()(const std::string&, int& v, FieldTags tags = untagged) {
        if (tags & file_) out += std::to_string(v) + crlf;
    }
    void operator()(const std::string&, std::string& v, FieldTags tags = untagged) {
        if (tags & file_) out += in_quotes(v) + crlf;
    }
    void operator()(const std::string&, bool&, FlagWords, FieldTags = untagged) {}
    std::string out;

  private:
    FieldTags file_;
};

// Reads the fields of one file back in the same order; the first field that does not read
// stops the reading with the reason.
class FileReader {
  public:
    FileReader(FieldTags file, const std::vector<std::string>& fields)
        : file_(file), fields_(fields) {}
    void operator()(const std::string&, float& v, FieldTags tags = untagged) {
        if (!take(tags)) return;
        if (const auto f = parse_float(field()))
            v = *f;
        else
            error = "line " + std::to_string(line_) + " is not a number";
    }
    void operator()(const std::string&, int& v, FieldTags tags = untagged) {
        if (!take(tags)) return;
        if (const auto i = parse_int16(field()))
            v = *i;
        else
            error = "line " + std::to_string(line_) + " is not a whole number";
    }
    void operator()(const std::string&, std::string& v, FieldTags tags = untagged) {
        if (take(tags)) v = field();
    }
    void operator()(const std::string&, bool&, FlagWords, FieldTags = untagged) {}
    std::string error;

  private:
    bool take(FieldTags tags) {
        if (!(tags & file_) || !error.empty()) return false;
        ++line_;
        return true;
    }
    const std::string& field() const { return fields_[static_cast<std::size_t>(line_ - 1)]; }
    FieldTags file_;
    const std::vector<std::string>& fields_;
    int line_ = 0;
};

// How many lines a file has: one for each field the state saves in it.
int line_count(FieldTags file) {
    MachineState s;
    int lines = 0;
    s.for_each([&](const std::string&, auto&, auto... tags) {
        if (((tags & file) | ... | 0u)) ++lines;
    });
    return lines;
}

std::string file_text(const MachineState& state, FieldTags file) {
    FileWriter writer(file);
    // The writer only reads the state.
    const_cast<MachineState&>(state).for_each(writer);
    return writer.out;
}

std::string parse_file(const std::string& content, MachineState& state, FieldTags file) {
    const auto fields = read_fields(content);
    const int lines = line_count(file);
    if (static_cast<int>(fields.size()) < lines)
        return "it has " + std::to_string(fields.size()) + " of its " + std::to_string(lines) +
               " lines";
    MachineState s = state;
    FileReader reader(file, fields);
    s.for_each(reader);
    if (!reader.error.empty()) return reader.error;
    state = s;
    return "";
}

} // namespace

std::string game_file_text(const MachineState& s) {
    return file_text(s, field::game_file);
}

std::string hscore_file_text(const MachineState& s) {
    return file_text(s, field::hscore_file);
}

std::string parse_game_file(const std::string& content, MachineState& state) {
    return parse_file(content, state, field::game_file);
}

std::string parse_hscore_file(const std::string& content, MachineState& state) {
    return parse_file(content, state, field::hscore_file);
}

std::string write_file_atomically(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temp = path.string() + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string error = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temp.c_str());
        return error;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temp.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return "";
}

std::filesystem::path StateFiles::path(const char* name) const {
    return m_.data_folder / name;
}

std::optional<std::string> read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void StateFiles::load() {
    MachineState& s = m_.state;
    const auto game = read_whole(path("game.dat"));
    const std::string game_error = game ? parse_game_file(*game, s) : std::string("it is missing");
    if (!game_error.empty()) {
        std::cerr << "lodestone: game.dat: " << game_error << "; starting from the defaults\n";
        default_game_state(s);
    }
    const auto hscore = read_whole(path("hscore.dat"));
    const std::string hscore_error =
        hscore ? parse_hscore_file(*hscore, s) : std::string("it is missing");
    if (!hscore_error.empty()) {
        std::cerr << "lodestone: hscore.dat: " << hscore_error
                  << "; starting with an empty high-score table\n";
        default_hscore_state(s);
    }
}

void StateFiles::save() {
    if (auto e = write_file_atomically(path("game.dat"), game_file_text(m_.state)); !e.empty())
        report_failure("game.dat: " + e);
    save_hscore();
}

void StateFiles::save_hscore() {
    if (auto e = write_file_atomically(path("hscore.dat"), hscore_file_text(m_.state)); !e.empty())
        report_failure("hscore.dat: " + e);
}

void StateFiles::report_failure(const std::string& error) {
    std::cerr << "lodestone: could not save " << error << "\n";
    m_.ask("Lodestone Fruit Machine", "The machine could not save " + error, Icon::exclamation,
           Buttons::ok);
}

} // namespace lodestone
