// Reads the generated files back and judges them: every sound present, well-formed, audible,
// of a sensible length and unlike the others; the tune long enough and on its channels.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lodestone::soundgen {

// Prints one line per file and a closing "N passed, N failed" line; returns the failures.
int check_output(const std::filesystem::path& dir, const std::vector<std::string>& names);

// Compares a list file (one name a line) with the names made; prints and counts differences.
int check_list(const std::filesystem::path& list_file, const std::vector<std::string>& names);

} // namespace lodestone::soundgen
