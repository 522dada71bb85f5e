#include <gtest/gtest.h>

#include "featureboard/exit_sequence.hpp"

namespace lodestone {
namespace {

// The top-up makes every prize whole pounds in one step, pence that are no multiple of 10
// included (a count by tens from 55 would never reach 100).
TEST(ExitSequence, TopUpToTheNextPound) {
    struct Case {
        float prize;
        long bonus;
    };
    for (const Case& c : {Case{1.60f, 40}, Case{3.60f, 40}, Case{1.00f, 0}, Case{5.00f, 0},
                          Case{15.00f, 0}, Case{1.55f, 45}, Case{2.01f, 99}, Case{0.99f, 1}})
        EXPECT_EQ(top_up_pence(c.prize), c.bonus) << c.prize;
}

} // namespace
} // namespace lodestone
