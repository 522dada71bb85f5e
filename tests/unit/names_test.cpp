/*
 * Checks that a board refuses duplicate element and timer names, and that the registry refuses
 * duplicate names, boards and board variables. Names are compared without regard to case, and
 * every refusal throws std::logic_error. After a refusal, the first registration still reads its
 * live variable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/registry.hpp"
#include "core/surface.hpp"

namespace lodestone {
namespace {

const WindowDesign window{.name = "feature", .caption = "", .width = 100, .height = 100};

// Only the name and kind vary; every element sits at the origin with size 1 by 1.
ElementDesign element(const char* name, ElementKind kind) {
    return {.name = name, .kind = kind, .left = 0, .top = 0, .width = 1, .height = 1};
}

// A second element or timer of the same name, whatever its case, would hide the first from
// every lookup: the board refuses it when it is built.
TEST(Names, ABoardRefusesANameGivenTwice) {
    struct Case {
        std::vector<ElementDesign> elements;
        std::vector<TimerDesign> timers;
        bool refused;
    };
    // The last case clashes an element with a timer, so elements and timers share one set of
    // names. The second case clashes even across two kinds.
    const Case cases[] = {
        {{element("hibutton", ElementKind::picture), element("lobutton", ElementKind::picture)},
         {{"spin", 10, false}, {"throw", 10, false}},
         false},
        {{element("hibutton", ElementKind::picture), element("HiButton", ElementKind::label)},
         {},
         true},
        {{}, {{"spin", 10, false}, {"Spin", 20, true}}, true},
        {{element("spin", ElementKind::picture)}, {{"SPIN", 10, false}}, true},
    };
    // Each case gets a loop of its own, and the board is built only inside the expectation.
    for (const Case& c : cases) {
        EventLoop loop;
        if (c.refused)
            EXPECT_THROW(Board(window, c.elements, c.timers, loop), std::logic_error);
        else
            EXPECT_NO_THROW(Board(window, c.elements, c.timers, loop));
    }
}

TEST(Names, TheRegistryRefusesANameGivenTwice) {
    EventLoop loop;
    Registry registry(loop);
    Board board(window, {}, {}, loop);
    float bank = 0, credits = 0;
    registry.add("bank", bind_float(bank));
    EXPECT_THROW(registry.add("BANK", bind_float(credits)), std::logic_error);
    registry.add_board(board);
    EXPECT_THROW(registry.add_board(board), std::logic_error);
    // A board variable is looked up as the window's name, a dot, then the variable's name, here
    // "feature.cashrung".
    registry.add_board_variable(board, "cashrung", bind_float(bank));
    EXPECT_THROW(registry.add_board_variable(board, "CashRung", bind_float(credits)),
                 std::logic_error);
    // The first registration still stands.
    bank = 3;
    EXPECT_EQ(registry.lookup("bank")->get().number, 3);
    EXPECT_EQ(registry.lookup("feature.cashrung")->get().number, 3);
}

} // namespace
} // namespace lodestone
