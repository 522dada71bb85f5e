// The interval maths of the simulator against known values and known distributions.
#include <gtest/gtest.h>

#include <random>

#include "statistics.hpp"

namespace lodestone::rtp {
namespace {

TEST(RtpStatistics, StudentTQuantilesMatchTheTables) {
    struct Row {
        double df, t975;
    };
    // Two-sided 95 % points of Student's t from the printed tables.
    const Row rows[] = {{1, 12.7062}, {2, 4.3027},  {4, 2.7764},   {9, 2.2622},
                        {19, 2.0930}, {30, 2.0423}, {1000, 1.9623}};
    for (const Row& r : rows) {
        EXPECT_NEAR(student_t_quantile(0.975, r.df), r.t975, 1e-3) << "df " << r.df;
        EXPECT_NEAR(student_t_quantile(0.025, r.df), -r.t975, 1e-3) << "df " << r.df;
        EXPECT_NEAR(student_t_cdf(r.t975, r.df), 0.975, 1e-5) << "df " << r.df;
    }
    EXPECT_NEAR(student_t_cdf(0, 5), 0.5, 1e-12);
}

TEST(RtpStatistics, IntervalOfAKnownSample) {
    // Mean 3, standard deviation sqrt(2.5): half-width t(0.975, 4) * sqrt(2.5 / 5).
    const Interval in = mean_interval({1, 2, 3, 4, 5});
    EXPECT_DOUBLE_EQ(in.mean, 3);
    EXPECT_NEAR(in.half_width(), 2.7764 * std::sqrt(0.5), 1e-3);
    EXPECT_EQ(in.n, 5);
    // One sample has no interval; none has no mean.
    EXPECT_EQ(mean_interval({7}).half_width(), 0);
    EXPECT_EQ(mean_interval({}).n, 0);
}

// Over many samples of 20 draws from a known distribution, close to 95 % of the intervals
// hold the true mean.
template <class Dist> double coverage(Dist dist, double true_mean, int samples_of) {
    std::mt19937_64 gen(12345);
    int held = 0;
    const int trials = 4000;
    for (int i = 0; i < trials; ++i) {
        std::vector<double> xs;
        for (int k = 0; k < samples_of; ++k)
            xs.push_back(dist(gen));
        const Interval in = mean_interval(xs);
        if (in.low <= true_mean && true_mean <= in.high) ++held;
    }
    return static_cast<double>(held) / trials;
}

TEST(RtpStatistics, IntervalsHoldTheTrueMeanNineteenTimesInTwenty) {
    EXPECT_NEAR(coverage(std::normal_distribution<double>(85, 6), 85, 20), 0.95, 0.012);
    EXPECT_NEAR(coverage(std::uniform_real_distribution<double>(0, 2), 1, 5), 0.95, 0.015);
    // Few seeds: the t-interval is wide enough (a normal one would hold far less often).
    EXPECT_NEAR(coverage(std::normal_distribution<double>(0, 1), 0, 3), 0.95, 0.015);
}

TEST(RtpStatistics, ADifferenceInsideItsIntervalIsNoDifference) {
    std::mt19937_64 gen(7);
    std::normal_distribution<double> a(85, 2), b(85.2, 2), c(90, 2);
    std::vector<double> xa, xb, xc;
    for (int i = 0; i < 20; ++i) {
        xa.push_back(a(gen));
        xb.push_back(b(gen));
        xc.push_back(c(gen));
    }
    EXPECT_TRUE(compare_means(xb, xa).none());
    const Difference real = compare_means(xc, xa);
    EXPECT_FALSE(real.none());
    EXPECT_GT(real.low, 0);
    EXPECT_NEAR(real.difference, 5, 1.5);
}

TEST(RtpStatistics, SurvivalCountsStakesStillInPlayOnlyUpToWhereTheyStopped) {
    // Five stakes: gone after 10, 20, 20 and 40 plays; one still in play after 30.
    const auto curve =
        survival_curve({{10, true}, {20, true}, {20, true}, {30, false}, {40, true}});
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_EQ(curve[1], (std::pair<long, double>{10, 0.8}));
    EXPECT_NEAR(curve[2].second, 0.8 * (1 - 2.0 / 4), 1e-12); // 2 of the 4 left
    EXPECT_EQ(curve[3].first, 40);
    EXPECT_NEAR(curve[3].second, 0, 1e-12); // the last one left is gone
    EXPECT_EQ(median_life(curve), 20);
    EXPECT_EQ(median_life(survival_curve({{5, false}, {6, false}})), -1);
}

TEST(RtpStatistics, Quantiles) {
    EXPECT_DOUBLE_EQ(quantile({4, 1, 3, 2}, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(quantile({4, 1, 3, 2}, 0), 1);
    EXPECT_DOUBLE_EQ(quantile({4, 1, 3, 2}, 1), 4);
    EXPECT_DOUBLE_EQ(quantile({}, 0.5), 0);
}

} // namespace
} // namespace lodestone::rtp
