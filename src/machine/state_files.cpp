#include "machine/state_files.hpp"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <variant>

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

std::string file_text(const MachineState& state, FieldTags file) {
    FileWriter writer(file);
    // The writer only reads the state.
    const_cast<MachineState&>(state).for_each(writer);
    return writer.out;
}

} // namespace

std::string game_file_text(const MachineState& s) {
    return file_text(s, field::game_file);
}

std::string hscore_file_text(const MachineState& s) {
    return file_text(s, field::hscore_file);
}

namespace {

// The lines of a saved file as fields, blank lines at its end left out; or the reason the
// file is refused whole: not text, or not `lines` lines long.
std::string file_fields(const std::string& content, std::size_t lines,
                        std::vector<std::string>& fields) {
    for (const char c : content) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7f)
            return "it is not a text file";
    }
    const auto last = content.find_last_not_of(" \t\r\n");
    fields = read_fields(last == std::string::npos ? "" : content.substr(0, last + 1));
    if (fields.size() != lines)
        return "it has " + std::to_string(fields.size()) + " lines, not " + std::to_string(lines);
    return "";
}

void note(std::vector<std::string>* bad_lines, std::size_t line, const char* what) {
    if (bad_lines)
        bad_lines->push_back("line " + std::to_string(line) + " " + what +
                             "; it takes its default");
}

constexpr const char* not_a_number = "is not a number";
constexpr const char* not_whole = "is not a whole number from -32768 to 32767";

} // namespace

std::string cut_to_characters(const std::string& text, std::size_t characters) {
    // A character is a UTF-8 lead byte with the continuation bytes that follow it.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == characters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

namespace {

// A saved field's default, as the defaults of a fresh machine give it.
using Default = std::variant<float, int, std::string>;

// The defaults of one file's fields, in the file's order.
std::vector<Default> defaults_of(FieldTags file) {
    MachineState d;
    default_game_state(d);
    default_hscore_state(d);
    std::vector<Default> out;
    d.for_each([&](const std::string&, auto& v, auto... tags) {
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(v)>, bool>)
            if (((tags & file) | ... | 0u)) out.emplace_back(v);
    });
    return out;
}

// Reads the fields of one file in the order the state lists them. A value that does not
// read takes its default and is noted; a text longer than `text_cut` characters (when
// above 0) is cut to it.
class FileReader {
  public:
    FileReader(FieldTags file, const std::vector<std::string>& fields,
               std::vector<std::string>* bad_lines, std::size_t text_cut)
        : file_(file), fields_(fields), defaults_(defaults_of(file)), bad_lines_(bad_lines),
          text_cut_(text_cut) {}
    void operator()(const std::string&, float& v, FieldTags tags = untagged) {
        if (!take(tags)) return;
        const auto f = parse_float(field());
        if (!f) note(bad_lines_, line_, not_a_number);
        v = f ? *f : std::get<float>(defaults_[line_ - 1]);
    }
    void operator()(const std::string&, int& v, FieldTags tags = untagged) {
        if (!take(tags)) return;
        const auto i = parse_int16(field());
        if (!i) note(bad_lines_, line_, not_whole);
        v = i ? *i : std::get<int>(defaults_[line_ - 1]);
    }
    void operator()(const std::string&, std::string& v, FieldTags tags = untagged) {
        if (take(tags)) v = text_cut_ ? cut_to_characters(field(), text_cut_) : field();
    }
    void operator()(const std::string&, bool&, FlagWords, FieldTags = untagged) {}

  private:
    bool take(FieldTags tags) {
        if (!(tags & file_)) return false;
        ++line_;
        return true;
    }
    const std::string& field() const { return fields_[line_ - 1]; }
    FieldTags file_;
    const std::vector<std::string>& fields_;
    std::vector<Default> defaults_;
    std::vector<std::string>* bad_lines_;
    std::size_t text_cut_;
    std::size_t line_ = 0;
};

// How many lines a file has: one for each field the state saves in it.
std::size_t line_count(FieldTags file) {
    MachineState s;
    std::size_t lines = 0;
    s.for_each([&](const std::string&, auto&, auto... tags) {
        if (((tags & file) | ... | 0u)) ++lines;
    });
    return lines;
}

std::string parse_file(const std::string& content, MachineState& state, FieldTags file,
                       std::vector<std::string>* bad_lines, std::size_t text_cut) {
    std::vector<std::string> f;
    if (auto refused = file_fields(content, line_count(file), f); !refused.empty()) return refused;
    MachineState s = state;
    s.for_each(FileReader(file, f, bad_lines, text_cut));
    state = s;
    return "";
}

} // namespace

std::string parse_game_file(const std::string& content, MachineState& state,
                            std::vector<std::string>* bad_lines) {
    return parse_file(content, state, field::game_file, bad_lines, 0);
}

std::string parse_hscore_file(const std::string& content, MachineState& state,
                              std::vector<std::string>* bad_lines) {
    return parse_file(content, state, field::hscore_file, bad_lines, name_length);
}

std::string write_file_atomically(const std::filesystem::path& path, const std::string& text) {
    // A new name for every save, made exclusively: a file or link already lying under the
    // name (a planted link, another copy's save) is never opened, the next name is tried.
    // The names differ by process, time and attempt, so a few attempts always find one.
    std::string temp;
    int fd = -1;
    const auto stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".new-%ld-%llx-%d", static_cast<long>(::getpid()),
                      stamp, attempt);
        temp = path.string() + suffix;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return std::strerror(errno);
    }
    if (fd < 0) return "no free name for a temporary file";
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
    if (::fsync(fd) != 0) {
        const std::string error = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return error;
    }
    if (::close(fd) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temp.c_str());
        return error;
    }
    // The rename replaces the name itself: a link standing there is replaced, not followed.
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

FileRead read_state_file(const std::filesystem::path& path) {
    FileRead result;
    // Without O_NONBLOCK opening a FIFO would wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result; // missing
        result.status = FileRead::Status::unreadable;
        result.reason = std::strerror(errno);
        return result;
    }
    result.status = FileRead::Status::unreadable;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.reason = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.reason = "it is not a regular file";
    } else {
        // Read up to one byte past the bound: a file that fills it is too large, whatever
        // its size said (it may grow while it is read).
        std::string content(largest_state_file + 1, '\0');
        std::size_t got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.reason = std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (result.reason.empty()) {
            if (got > largest_state_file) {
                result.reason =
                    "it is larger than " + std::to_string(largest_state_file / 1024) + " KiB";
            } else {
                content.resize(got);
                result.content = std::move(content);
                result.status = FileRead::Status::read;
            }
        }
    }
    ::close(fd);
    return result;
}

std::optional<std::string> read_whole(const std::filesystem::path& path) {
    FileRead file = read_state_file(path);
    if (file.status != FileRead::Status::read) return std::nullopt;
    return std::move(file.content);
}

std::filesystem::path StateFiles::path(const char* name) const {
    return m_.data_folder / name;
}

void StateFiles::load() {
    MachineState& s = m_.state;
    // An installed game's first run: the files beside the program are read, the saves go
    // to the data folder.
    std::filesystem::path from = m_.data_folder;
    std::error_code ignored;
    if (!first_read_folder.empty() && first_read_folder != m_.data_folder &&
        !std::filesystem::exists(std::filesystem::symlink_status(path("game.dat"), ignored)) &&
        !std::filesystem::exists(std::filesystem::symlink_status(path("hscore.dat"), ignored)))
        from = first_read_folder;
    if (from == m_.data_folder)
        std::cerr << "lodestone: the saved state is read from and saved to " << from.string()
                  << "\n";
    else
        std::cerr << "lodestone: the saved state is read from " << from.string() << " and saved to "
                  << m_.data_folder.string() << "\n";

    struct File {
        const char* name;
        std::string (*parse)(const std::string&, MachineState&, std::vector<std::string>*);
        void (*defaults)(MachineState&);
        const char* fallback; // what the machine starts from without the file
        bool& keep;
    };
    File files[] = {
        {"game.dat", parse_game_file, default_game_state, "starting from the defaults", keep_game_},
        {"hscore.dat", parse_hscore_file, default_hscore_state,
         "starting with an empty high-score table", keep_hscore_},
    };
    for (File& file : files) {
        const FileRead read = read_state_file(from / file.name);
        file.keep = false;
        std::string error;
        std::vector<std::string> bad_lines;
        switch (read.status) {
        case FileRead::Status::missing:
            error = "it is missing";
            break;
        case FileRead::Status::unreadable:
            error = "it cannot be read (" + read.reason + ")";
            // Whatever it holds is the player's: it is not saved over at exit.
            file.keep = from == m_.data_folder;
            break;
        case FileRead::Status::read:
            error = file.parse(read.content, s, &bad_lines);
            break;
        }
        for (const std::string& line : bad_lines)
            std::cerr << "lodestone: " << file.name << ": " << line << "\n";
        if (!error.empty()) {
            std::cerr << "lodestone: " << file.name << ": " << error << "; " << file.fallback
                      << (file.keep ? "; it will not be saved over" : "") << "\n";
            file.defaults(s);
        }
    }
    loaded_ = true;
}

bool StateFiles::save_allowed(const char* name, bool kept) {
    if (kept)
        std::cerr << "lodestone: " << name
                  << " could not be read at start, so it is left as it is and not saved\n";
    return !kept;
}

void StateFiles::save() {
    if (save_allowed("game.dat", keep_game_)) {
        if (auto e = write_file_atomically(path("game.dat"), game_file_text(m_.state)); !e.empty())
            report_failure("game.dat: " + e);
    }
    save_hscore();
}

void StateFiles::save_hscore() {
    if (!save_allowed("hscore.dat", keep_hscore_)) return;
    if (auto e = write_file_atomically(path("hscore.dat"), hscore_file_text(m_.state)); !e.empty())
        report_failure("hscore.dat: " + e);
}

void StateFiles::report_failure(const std::string& error) {
    std::cerr << "lodestone: could not save " << error << "\n";
    m_.ask("Lodestone Fruit Machine", "The machine could not save " + error, Icon::exclamation,
           Buttons::ok);
}

} // namespace lodestone
