#include <gtest/gtest.h>

#include <optional>

#include "trail/nudges.hpp"

namespace lodestone {
namespace {

struct Row {
    float payout;
    std::optional<NudgeAmount> kind;
    std::optional<NudgeAmount> count;
    std::optional<OfferDraws> offer;
};

constexpr NudgeAmount fixed(int n) {
    return {n, 0};
}
constexpr NudgeAmount one_to(int n) {
    return {0, n};
}

// Each band's edges and the gaps between them, as 32-bit floats.
TEST(NudgeTables, BandsByPayoutPercentage) {
    const std::optional<NudgeAmount> none;
    const std::optional<OfferDraws> go_on;
    const OfferDraws low{1, 2}, high{0, 1};
    const Row rows[] = {
        {-0.5f, none, none, go_on},          // below every band
        {0.0f, fixed(3), none, low},         // the skill selector
        {69.0f, fixed(3), none, low},        //
        {69.5f, none, none, low},            // between the kinds' bands
        {70.0f, one_to(3), one_to(5), low},  // any kind; 1..5 nudges
        {80.0f, one_to(3), one_to(5), low},  //
        {80.5f, one_to(3), none, low},       // between the counts' bands
        {81.0f, one_to(3), one_to(3), low},  // 1..3 nudges
        {85.0f, one_to(3), one_to(3), low},  //
        {85.05f, none, one_to(3), go_on},    // between the offer's bands
        {85.1f, none, one_to(3), high},      //
        {86.0f, fixed(1), one_to(3), high},  // a batch at once
        {90.0f, fixed(1), one_to(3), high},  // 90 is still 1..3
        {90.5f, fixed(1), one_to(2), high},  // 1..2 nudges
        {100.0f, fixed(1), one_to(2), high}, //
        {100.5f, fixed(1), fixed(1), high},  // one nudge
        {1000.0f, fixed(1), fixed(1), high}, //
        {1000.5f, none, fixed(1), high},     // above the kinds' bands
        {9999.0f, none, fixed(1), high},     //
        {10000.0f, none, fixed(1), go_on},   // above the offer's bands
    };
    for (const Row& r : rows) {
        EXPECT_EQ(nudge_kind(r.payout), r.kind) << r.payout;
        EXPECT_EQ(nudge_count(r.payout), r.count) << r.payout;
        EXPECT_EQ(after_nudge_draws(r.payout), r.offer) << r.payout;
    }
}

TEST(NudgeTables, ColumnPictures) {
    const char* counts[] = {"nudge1", "nudge12", "nudge123", "nudge1234", "nudge12345"};
    const char* lamps[] = {"nudge1", "nudge2", "nudge3", "nudge4", "nudge5"};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_STREQ(nudge_count_picture(n), counts[n - 1]);
        EXPECT_STREQ(nudge_lamp_picture(n), lamps[n - 1]);
    }
    for (int n : {-1, 0, 6}) {
        EXPECT_EQ(nudge_count_picture(n), nullptr);
        EXPECT_EQ(nudge_lamp_picture(n), nullptr);
    }
}

} // namespace
} // namespace lodestone
