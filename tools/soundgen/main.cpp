// soundgen: makes the machine's sounds folder at build time.
//
//   soundgen OUTDIR [--espeak PROGRAM]   write every wave file and music.mid into OUTDIR
//   soundgen --check OUTDIR [LISTFILE]   read them back and judge them (and the list file)
//   soundgen --list                      print the names of the files made
//
// Spoken lines use espeak-ng (found on PATH unless given); without it each spoken sound is
// its jingle alone, so the build never depends on it.

#include "check.hpp"
#include "sound_table.hpp"
#include "speech.hpp"
#include "tune.hpp"
#include "wav_file.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lodestone::soundgen;

constexpr const char* tune_file = "music.mid";

std::vector<std::string> file_names(const std::vector<SoundRow>& rows) {
    std::vector<std::string> names;
    for (const SoundRow& row : rows) {
        names.emplace_back(row.file);
    }
    return names;
}

int usage() {
    std::fprintf(stderr, "usage: soundgen OUTDIR [--espeak PROGRAM]\n"
                         "       soundgen --check OUTDIR [LISTFILE]\n"
                         "       soundgen --list\n");
    return 2;
}

int generate(const std::filesystem::path& dir, const std::string& espeak) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s\n", dir.string().c_str());
        return 1;
    }
    Speaker speaker(espeak, dir);
    int written = 0;
    for (const SoundRow& row : sound_table()) {
        if (!write_wav(dir / row.file, render(row, speaker))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", row.file);
            return 1;
        }
        ++written;
    }
    if (!make_tune().write(dir / tune_file)) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", tune_file);
        return 1;
    }
    std::printf("soundgen: %d sounds and %s in %s\n", written, tune_file, dir.string().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        if (args.size() == 1 && args[0] == "--list") {
            for (const std::string& name : file_names(sound_table())) {
                std::printf("%s\n", name.c_str());
            }
            std::printf("%s\n", tune_file);
            return 0;
        }
        if ((args.size() == 2 || args.size() == 3) && args[0] == "--check") {
            std::vector<std::string> names = file_names(sound_table());
            int failed = check_output(std::filesystem::path(args[1]), names);
            if (args.size() == 3) {
                names.emplace_back(tune_file);
                failed += check_list(std::filesystem::path(args[2]), names);
            }
            return failed == 0 ? 0 : 1;
        }
        if (args.size() == 1 && !args[0].starts_with("--")) {
            return generate(std::filesystem::path(args[0]), "espeak-ng");
        }
        if (args.size() == 3 && args[1] == "--espeak") {
            return generate(std::filesystem::path(args[0]), std::string(args[2]));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return usage();
}
