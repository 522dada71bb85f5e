/*
 * Voices a SpeechLine by spawning the configured speech program to write a wave file in the
 * scratch directory, then reads, deletes and conditions that file. run reports -1 when the program
 * cannot start, is killed, or exits 127. say treats -1 as final for the Speaker: it clears
 * usable_, so every later call returns nothing at once. Other failures (nonzero exit, unreadable,
 * empty or near-silent file) drop only that line. Accepted speech is resampled to sample_rate,
 * trimmed, high-passed at 120 Hz, normalized to 0.95 and declicked.
 */
#include "speech.hpp"

#include "wav_file.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

// Handed to posix_spawnp so the child inherits this process's environment, PATH included.
extern char** environ;

namespace lodestone::soundgen {

namespace {

// Runs the program with the arguments, its output sent to /dev/null. Returns its exit
// status, or -1 when it could not be started at all.
int run(const std::vector<std::string>& args) {
    // Pointers into args' own buffers; args outlives the child because run waits for it below.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    // The argument vector must end in a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout and stderr are reopened on /dev/null so the synthesizer's chatter never
    // mixes with this tool's messages.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    // A child that did not exit normally, for example one killed by a signal, counts as not
    // started.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    const int code = WEXITSTATUS(status);
    return code == 127 ? -1 : code; // 127: the child could not exec the program
}

// Cuts the quiet lead-in and tail that the synthesizer leaves around a phrase.
Sound trim(const Sound& sound) {
    // The threshold follows the sound's own peak: a peak of 0.5 gives 0.015. An all-zero sound
    // gives threshold 0, nothing is below it, and nothing is cut.
    const float threshold = 0.03F * peak_of(sound);
    std::size_t first = 0;
    while (first < sound.size() && std::abs(sound[first]) < threshold) {
        ++first;
    }
    std::size_t last = sound.size();
    // Stopping at first keeps last >= first; a sound entirely below threshold comes out empty.
    while (last > first && std::abs(sound[last - 1]) < threshold) {
        --last;
    }
    const std::size_t pad = static_cast<std::size_t>(samples_for(0.01));
    // 10 ms of lead-in and tail are kept; the comparison stops the unsigned subtraction going
    // below zero.
    first = first > pad ? first - pad : 0;
    last = std::min(sound.size(), last + pad);
    return Sound(sound.begin() + static_cast<long>(first), sound.begin() + static_cast<long>(last));
}

} // namespace

Speaker::Speaker(std::string program, std::filesystem::path scratch_dir)
    : program_(std::move(program)), scratch_(std::move(scratch_dir)) {}

std::optional<Sound> Speaker::say(const SpeechLine& line) {
    if (!usable_) {
        return std::nullopt;
    }
    // The same file name serves every call, so it is removed after each read.
    const std::filesystem::path file = scratch_ / ".soundgen-speech.wav";
    const int code = run({program_, "-w", file.string(), "-v", line.voice, "-s",
                          std::to_string(line.speed), "-p", std::to_string(line.pitch), line.text});
    if (code == -1) {
        std::cerr << "soundgen: cannot run " << program_
                  << "; spoken lines are replaced by their jingles\n";
        usable_ = false;
        return std::nullopt;
    }
    // A nonzero exit other than 127 skips reading and fails only this line.
    std::optional<WavData> wav = code == 0 ? read_wav(file) : std::nullopt;
    std::error_code ignored;
    // The error_code overload keeps a missing file from throwing.
    std::filesystem::remove(file, ignored);
    if (!wav || wav->samples.empty() || wav->rate <= 0 || peak_of(wav->samples) < 0.01F) {
        std::cerr << "soundgen: no speech for \"" << line.text << "\"; using its jingle\n";
        return std::nullopt;
    }
    Sound voice = resample(wav->samples, wav->rate, sample_rate);
    voice = highpass(trim(voice), 120.0);
    return declick(normalize(std::move(voice), 0.95));
}

} // namespace lodestone::soundgen
