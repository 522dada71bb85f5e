// game.dat and hscore.dat: the machine's saved state, one value a line.
//
// Lines end in CR LF; a text is written between double quotes; a float is written in
// plain decimal with just enough digits to read back as the same 32-bit value. A file
// that is missing, short or garbled starts the machine from its default state and is
// reported on stderr; a save goes to a temporary file renamed over the old one, so a
// crash mid-save never leaves a broken file.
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

// What each file holds, as text, and the parse of it. A parse that fails leaves the
// state untouched and returns the reason.
std::string game_file_text(const MachineState& state);
std::string hscore_file_text(const MachineState& state);
std::string parse_game_file(const std::string& content, MachineState& state);
std::string parse_hscore_file(const std::string& content, MachineState& state);

// The defaults of a machine with no saved state.
void default_game_state(MachineState& state);
void default_hscore_state(MachineState& state);

// A whole file as it lies on disk; nothing when it cannot be read.
std::optional<std::string> read_whole(const std::filesystem::path& path);

// Replaces the file whole: a temporary file, flushed, renamed over the old one.
// Returns an error text, empty on success.
std::string write_file_atomically(const std::filesystem::path& path, const std::string& text);

class Machine;

class StateFiles {
  public:
    explicit StateFiles(Machine& m) : m_(m) {}
    void load();
    // Writes game.dat then hscore.dat; a failed write is told to the player.
    void save();
    void save_hscore();
    std::filesystem::path path(const char* name) const;

  private:
    void report_failure(const std::string& error);
    Machine& m_;
};

} // namespace lodestone
