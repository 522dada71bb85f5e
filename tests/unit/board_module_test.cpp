#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/stop_button.hpp"

namespace lodestone {
namespace {

struct Booted {
    RecordingPlatform platform;
    SeededRandom random;
    Machine machine{platform, random, "/opt/lodestone", "/nonexistent/lodestone-folder"};
    Booted() {
        machine.launch();
        machine.loop.advance_to(1000);
    }
};

// Only the name entry's box takes typing; every other text box only shows what the
// machine writes in it, and typing into one changes nothing.
TEST(BoardModule, OnlyTheNameEntryBoxTakesTyping) {
    Booted b;
    int locked = 0;
    for (Board* board : b.machine.registry.boards())
        for (auto& element : board->elements()) {
            if (element->kind() != ElementKind::textbox) continue;
            const bool typing = board->name() == "Entername" && element->name() == "Text1";
            EXPECT_EQ(element->design().locked, !typing) << board->name() << "." << element->name();
            if (!typing) ++locked;
        }
    EXPECT_GE(locked, 9);
    Board& statistics = *b.machine.registry.board("statistics");
    b.machine.open_window(statistics);
    Element& moneyin = statistics.element("moneyin");
    const std::string before = moneyin.caption();
    b.machine.type(statistics, moneyin, "999");
    EXPECT_EQ(moneyin.caption(), before);
}

// Every variable a board or the machine lists is known to the registry by that name, with
// the words it is written in.
TEST(BoardModule, ListedVariablesAreKnownByNameWithTheirWords) {
    Booted b;
    struct Case {
        const char* name;
        const char* shown;   // as read after boot
        const char* takes;   // a value it accepts
        const char* refuses; // a value it refuses ("" when it takes any text)
    };
    const std::vector<Case> cases{
        {"main.held2", "no", "yes", "true"},
        {"main.holdsoffered", "no", "yes", "false"},
        {"main.freespin", "false", "true", "yes"},
        {"main.badhold", "false", "true", "no"},
        {"main.trailbusy", "no", "yes", "1"},
        {"main.trailsteps3", "0", "2", "two"},
        {"main.credits", "5", "4.75", "lots"},
        {"credits", "4.75", "4.5", "lots"}, // the same credits, by the bare name
        {"bank", "0", "1.2", "x"},
        {"reel_position(2)", "1", "7", "x"},
        {"hiscore_name(10)", "               ", "Ann", ""},
        {"counters(0)", "0", "3", "x"},
        {"software.count", "34", "2", "x"}, // the splash closed on its 35th tick
        {"highscore.newrow", "0", "3", "x"},
        {"entername.newname", "", "Bo", ""},
    };
    for (const Case& c : cases) {
        const auto binding = b.machine.registry.lookup(c.name);
        ASSERT_TRUE(binding) << c.name;
        EXPECT_EQ(binding->get().str(), c.shown) << c.name;
        Input in{c.takes, std::nullopt, std::nullopt};
        try {
            in.number = std::stod(c.takes);
        } catch (...) {}
        EXPECT_EQ(binding->set(in), "") << c.name;
        EXPECT_EQ(binding->get().str(), c.takes) << c.name;
        if (*c.refuses) {
            Input bad{c.refuses, std::nullopt, std::nullopt};
            try {
                bad.number = std::stod(c.refuses);
            } catch (...) {}
            EXPECT_NE(binding->set(bad), "") << c.name << " took " << c.refuses;
        }
    }
    // Nothing a list names is missing from the registry.
    int listed = 0;
    auto known = [&](const std::string& name, auto&&...) {
        ++listed;
        EXPECT_TRUE(b.machine.registry.lookup(name)) << name;
    };
    b.machine.state.for_each(known);
    MainBoardVars& v = b.machine.main.v;
    v.for_each([&](const std::string& name, auto&&...) { known("main." + name); });
    EXPECT_GT(listed, 90);
}

// The stop button: the first case whose game timer runs (and whose further condition
// holds) takes the press; with none running the press does nothing.
int first_presses = 0;
int second_presses = 0;
bool second_allowed = true;

TEST(StopButton, TheFirstCaseThatAppliesTakesThePress) {
    Booted b;
    const std::vector<StopCase> table{
        {"first game", "trailskill", nullptr, [](Machine&) { ++first_presses; }},
        {"second game", "reelskill", [](const Machine&) { return second_allowed; },
         [](Machine&) { ++second_presses; }},
    };
    StopButton button(b.machine, table);
    first_presses = second_presses = 0;
    EXPECT_FALSE(button.press()); // no game in play

    b.machine.loop.start(b.machine.main.reelskill);
    EXPECT_TRUE(button.press());
    EXPECT_EQ(second_presses, 1);

    b.machine.loop.start(b.machine.main.trailskill); // both run: the earlier row wins
    EXPECT_TRUE(button.press());
    EXPECT_EQ(first_presses, 1);
    EXPECT_EQ(second_presses, 1);

    b.machine.loop.stop(b.machine.main.trailskill);
    second_allowed = false; // its timer runs, but its condition fails
    EXPECT_FALSE(button.press());
    second_allowed = true;
    EXPECT_EQ(second_presses, 1);
}

TEST(StopButton, AMisspeltTimerFailsAtConstruction) {
    Booted b;
    const std::vector<StopCase> typo{{"game", "trailskil", nullptr, [](Machine&) {}}};
    EXPECT_THROW(StopButton(b.machine, typo), std::logic_error);
    const std::vector<StopCase> empty_row{{"game", "trailskill", nullptr, nullptr}};
    EXPECT_THROW(StopButton(b.machine, empty_row), std::logic_error);
}

} // namespace
} // namespace lodestone
