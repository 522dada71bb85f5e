/*
 * Checks that a high score entered on quitting survives a restart of the machine over the same
 * folder. A hand-written hscore.dat seeds the table. A first GameRun quits with a qualifying bank,
 * takes a typed name and saves through Exit. A second GameRun over the same folder must show that
 * entry. Each run lives in its own block, so the second machine's table can only come from what
 * the first wrote to disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "machine/state_files.hpp"
#include "temp_folder.hpp"

namespace lodestone {
namespace {

// A machine over a given folder with a fixed random seed of 3, launched and run one second of loop
// time past launch before the test acts.
struct GameRun {
    RecordingPlatform platform;
    SeededRandom random{3};
    Machine machine;
    explicit GameRun(const std::filesystem::path& folder) : machine(platform, random, folder) {
        machine.launch();
        machine.loop.advance_to(machine.loop.now() + 1000);
    }
    Board& board(const char* name) { return *machine.registry.board(name); }
    // Looks the element up on the named board and presses it through the machine.
    void press(const char* board_name, const char* element) {
        Board& b = board(board_name);
        machine.press(b, b.element(element));
    }
};

// Quitting with £12.40 over a table whose tenth entry is 12 takes a name; the new entry
// flashes in its place; Exit saves it, and the next start shows it in the table.
TEST(HighScores, AnEntrySurvivesToTheNextStart) {
    const TempFolder temp("lodestone-hiscore-restart");
    const std::filesystem::path& folder = temp.path();
    {
        MachineState table;
        default_hscore_state(table);
        // Descending values with two ties at 12 at the bottom, so a bank that rounds to 12 only
        // just earns a place.
        const int values[] = {50, 40, 30, 20, 18, 16, 14, 13, 12, 12};
        for (int i = 1; i <= 10; ++i) {
            table.hiscore_value[i] = values[i - 1];
            table.hiscore_name[i] = std::string(12, ' ') + "P" + std::to_string(i - 1) + " ";
        }
        // The assertion expects an empty result, so the test stops before any run if the seed
        // table could not be written.
        ASSERT_EQ(write_file_atomically(folder / "hscore.dat", hscore_file_text(table)), "");
    }
    {
        GameRun run(folder);
        run.machine.state.bank = 12.40f;
        run.machine.choose_menu("Game/Exit");
        ASSERT_TRUE(run.board("Entername").open());
        Board& entry = run.board("Entername");
        run.machine.type(entry, entry.element("Text1"), "Ann");
        // Key code 13 is Enter, which submits the typed name.
        run.machine.key(entry, 13);
        Board& table = run.board("Highscore");
        ASSERT_TRUE(table.open());
        // 12.40 rounds to 12: it stays below the two twelves, in row 10, which flashes.
        EXPECT_EQ(run.machine.state.hiscore_value[10], 12);
        EXPECT_EQ(run.machine.state.hiscore_name[10], "            Ann");
        // The row's colour is sampled before and 300 ms after; a difference shows the new entry
        // flashing.
        const Colour before = table.element("ten").colour();
        run.machine.loop.advance_to(run.machine.loop.now() + 300);
        EXPECT_NE(table.element("ten").colour(), before);
        run.press("Highscore", "Picture1");
        EXPECT_TRUE(run.machine.ended());
    }
    {
        // A fresh machine reading the same folder, so this name can only come from the saved file.
        GameRun run(folder);
        EXPECT_EQ(run.machine.state.hiscore_name[10], "            Ann");
        run.machine.choose_menu("Game/View Highscores");
        Board& table = run.board("Highscore");
        ASSERT_TRUE(table.open());
        // The caption joins the rank, the padded name and the value with two decimals.
        EXPECT_EQ(table.element("ten").caption(), "10.             Ann\xC2\xA3"
                                                  "12.00");
    }
}

} // namespace
} // namespace lodestone
