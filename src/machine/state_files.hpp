// game.dat and hscore.dat: the machine's saved state, one value a line.
//
// Lines end in CR LF; a text is written between double quotes; a float is written in
// plain decimal with just enough digits to read back as the same 32-bit value. A file
// that is missing, short, long or not text starts the machine from its default state and
// is reported on stderr; in a file of the right length a bad value takes its default and
// the others are kept. A file that is there but cannot be read (no permission, not a
// regular file, far too large) is never saved over. A save goes to a temporary file of
// its own, created afresh beside the target and renamed over it, so a crash mid-save
// never leaves a broken file and no planted link is followed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "machine/machine_state.hpp"

namespace lodestone {

// The fields of a saved file, read back: a quoted text is what lies between the first and
// the last quote of its line (quotes inside it included); any other field runs up to a
// comma, surrounding spaces removed.
std::vector<std::string> read_fields(const std::string& content);
std::optional<float> parse_float(const std::string& field);
std::optional<int> parse_int16(const std::string& field);
std::string write_float(float value);

// What each file holds, as text, and the parse of it. A file refused whole (short, long,
// not text) leaves the state untouched and returns the reason. Otherwise the file is
// taken: a value that cannot be read takes its default, and `bad_lines` (when given)
// gets one remark per such line.
std::string game_file_text(const MachineState& state);
std::string hscore_file_text(const MachineState& state);
std::string parse_game_file(const std::string& content, MachineState& state,
                            std::vector<std::string>* bad_lines = nullptr);
std::string parse_hscore_file(const std::string& content, MachineState& state,
                              std::vector<std::string>* bad_lines = nullptr);

// The longest name the high-score table keeps, in characters; longer names read from
// hscore.dat are cut to it.
constexpr std::size_t name_length = 15;
std::string cut_to_characters(const std::string& text, std::size_t characters);

// The defaults of a machine with no saved state.
void default_game_state(MachineState& state);
void default_hscore_state(MachineState& state);

// The most a saved file may hold; a real one holds well under a kilobyte.
constexpr std::size_t largest_state_file = 64 * 1024;

// A saved file read from disk: there and read, missing, or there but unreadable (no
// permission, not a regular file, larger than `largest_state_file`), with the reason.
struct FileRead {
    enum class Status { read, missing, unreadable };
    Status status = Status::missing;
    std::string content;
    std::string reason;
};
// Opens only regular files, never waits on one (a FIFO) and reads at most the bound.
FileRead read_state_file(const std::filesystem::path& path);

// A whole file as it lies on disk; nothing when it is missing or unreadable.
std::optional<std::string> read_whole(const std::filesystem::path& path);

// Replaces the file whole: a temporary file of a new name beside it (created exclusively,
// never through a link), flushed, renamed over the old one. Returns an error text, empty
// on success.
std::string write_file_atomically(const std::filesystem::path& path, const std::string& text);

class Machine;

class StateFiles {
  public:
    explicit StateFiles(Machine& m) : m_(m) {}
    void load();
    // Writes game.dat then hscore.dat; a failed write is told to the player. A file that
    // was there but could not be read at load is left as it is (said on stderr).
    void save();
    void save_hscore();
    std::filesystem::path path(const char* name) const;
    // Whether load() has run: before it, the state holds no saved values to write.
    bool loaded() const { return loaded_; }

    // Where the saved files are read from when the data folder has neither of them yet
    // (the read-only program folder of an installed game); empty for none. Saves always
    // go to the data folder.
    std::filesystem::path first_read_folder;

  private:
    void report_failure(const std::string& error);
    bool save_allowed(const char* name, bool kept);
    Machine& m_;
    bool loaded_ = false;
    bool keep_game_ = false;   // game.dat could not be read: never saved over
    bool keep_hscore_ = false; // the same for hscore.dat
};

} // namespace lodestone
