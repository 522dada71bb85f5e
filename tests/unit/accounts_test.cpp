#include <gtest/gtest.h>

#include <cmath>

#include "core/recording_platform.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// With nothing staked the payout percentage keeps its old value instead of dividing by
// zero, in the unguarded recomputation of a 20p step as in the guarded one.
TEST(Accounts, NoStakeKeepsThePayoutPercentage) {
    RecordingPlatform platform;
    SeededRandom random;
    Machine m(platform, random, "/nonexistent");
    m.state.money_in = 0;
    m.state.money_out = 5;
    m.state.payout_percent = 42;
    m.state.win_amount = 1;
    m.accounts->pay_step();
    EXPECT_EQ(m.state.payout_percent, 42.0f);
    EXPECT_TRUE(std::isfinite(m.state.payout_percent));
    m.accounts->recompute_payout_guarded();
    EXPECT_EQ(m.state.payout_percent, 42.0f);
    // Once a play is counted the percentage follows the totals again.
    m.accounts->count_paid_play();
    EXPECT_FLOAT_EQ(m.state.payout_percent, 5.2f / 0.25f * 100.0f);
}

} // namespace
} // namespace lodestone
