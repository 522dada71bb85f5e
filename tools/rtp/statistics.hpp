// The figures drawn from many seeds: means with their 95 % intervals, differences between
// two players, quantiles and the survival curve of a stake of money.
#pragma once

#include <utility>
#include <vector>

namespace lodestone::rtp {

// The distribution function of Student's t with `df` degrees of freedom.
double student_t_cdf(double t, double df);
// The t with student_t_cdf(t, df) = p, for p in (0, 1).
double student_t_quantile(double p, double df);

struct Interval {
    double mean = 0, low = 0, high = 0;
    int n = 0;
    double half_width() const { return (high - low) / 2; }
};

// The mean of the samples with its two-sided t-interval. One sample gives a point with no
// width; none gives n = 0.
Interval mean_interval(const std::vector<double>& samples, double confidence = 0.95);

// The difference of two means (a − b) with Welch's interval.
struct Difference {
    double difference = 0, low = 0, high = 0;
    // The interval holds 0: it is wider than the difference it would claim.
    bool none() const { return low <= 0 && high >= 0; }
};
Difference compare_means(const std::vector<double>& a, const std::vector<double>& b,
                         double confidence = 0.95);

// The q-quantile (0..1) by linear interpolation; 0 for no samples.
double quantile(std::vector<double> samples, double q);

// One stake of money played from its start: how many plays it lasted, and whether it was
// gone by then (false: the run ended while it was still in play).
struct Life {
    long plays = 0;
    bool gone = false;
};

// The share of stakes still in play after k plays (Kaplan-Meier: stakes still in play at
// the end of a run count up to where they stopped), as (k, share) at each step down.
std::vector<std::pair<long, double>> survival_curve(std::vector<Life> lives);
// The plays by which half the stakes were gone; -1 when fewer than half were.
long median_life(const std::vector<std::pair<long, double>>& curve);

} // namespace lodestone::rtp
