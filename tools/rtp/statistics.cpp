/*
 * Computes the figures drawn from many seeds: Student's t distribution, built on the regularised
 * incomplete beta function evaluated as a continued fraction; t-intervals for a mean and Welch
 * intervals for a difference of means; interpolated quantiles; and a Kaplan-Meier survival curve
 * with its median. student_t_quantile inverts student_t_cdf by bisection. Both interval functions
 * take their t from it at p = 0.5 + confidence / 2, so a confidence of 0.95 asks for the 0.975
 * quantile.
 */
#include "statistics.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lodestone::rtp {
namespace {

// The continued fraction of the regularised incomplete beta function (modified Lentz).
double beta_fraction(double a, double b, double x) {
    // tiny replaces any denominator that has reached zero, so the Lentz recurrences never divide
    // by zero. The loop ends once a full step changes h by less than epsilon, or after 10,000
    // passes.
    constexpr double tiny = 1e-300;
    constexpr double epsilon = 1e-15;
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    if (std::fabs(d) < tiny) d = tiny;
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= 10'000; ++m) {
        const double m2 = 2.0 * m;
        // Each pass applies two terms of the fraction, the even one for m and then the odd one,
        // and each term updates d, c and h in the same way.
        double aa = m * (b - m) * x / ((a + m2 - 1) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < epsilon) break;
    }
    return h;
}

// I_x(a, b), the regularised incomplete beta function.
double incomplete_beta(double a, double b, double x) {
    // x outside (0, 1) returns the function's limits, which also keeps log(x) and log1p(-x) finite
    // below.
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                  a * std::log(x) + b * std::log1p(-x));
    // The fraction converges quickly only below (a+1)/(a+b+2). Above that point the symmetry
    // I_x(a,b) = 1 − I_{1−x}(b,a) is used with the arguments swapped; for a = b = 1 the switch
    // falls at x = 0.5.
    if (x < (a + 1) / (a + b + 2)) return front * beta_fraction(a, b, x) / a;
    return 1 - front * beta_fraction(b, a, 1 - x) / b;
}

double mean_of(const std::vector<double>& xs) {
    double sum = 0;
    for (double x : xs)
        sum += x;
    // An empty vector gives 0 instead of dividing by zero.
    return xs.empty() ? 0 : sum / static_cast<double>(xs.size());
}

double variance_of(const std::vector<double>& xs, double mean) {
    // The sample variance, with the n−1 divisor; fewer than two samples give 0.
    if (xs.size() < 2) return 0;
    double sum = 0;
    for (double x : xs)
        sum += (x - mean) * (x - mean);
    return sum / static_cast<double>(xs.size() - 1);
}

} // namespace

double student_t_cdf(double t, double df) {
    if (!(df > 0)) throw std::invalid_argument("degrees of freedom must be above 0");
    // With x = df/(df+t²), I_x(df/2, 1/2) is the two-sided tail P(|T| > |t|), so half of it is one
    // tail. For t = 0, x = 1 gives I = 1 and a cdf of 0.5.
    const double tail = 0.5 * incomplete_beta(df / 2, 0.5, df / (df + t * t));
    return t >= 0 ? 1 - tail : tail;
}

double student_t_quantile(double p, double df) {
    if (!(p > 0 && p < 1)) throw std::invalid_argument("a quantile needs p between 0 and 1");
    if (p == 0.5) return 0;
    // Bisection on the distribution function: it rises, and its tails are bracketed by
    // widening until they hold p. A fixed number of halvings ends it.
    double low = -1, high = 1;
    // The bounds double from ±1 until they bracket p, capped at ±1e12 for extreme p or a tiny df.
    // The 200 halvings then shrink the bracket far below double precision.
    while (student_t_cdf(low, df) > p && low > -1e12)
        low *= 2;
    while (student_t_cdf(high, df) < p && high < 1e12)
        high *= 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (student_t_cdf(mid, df) < p ? low : high) = mid;
    }
    return (low + high) / 2;
}

Interval mean_interval(const std::vector<double>& samples, double confidence) {
    Interval in;
    in.n = static_cast<int>(samples.size());
    // With fewer than two samples, mean, low and high all equal the mean, which is 0 for no
    // samples.
    in.mean = in.low = in.high = mean_of(samples);
    if (samples.size() < 2) return in;
    const double n = static_cast<double>(samples.size());
    const double se = std::sqrt(variance_of(samples, in.mean) / n);
    const double t = student_t_quantile(0.5 + confidence / 2, n - 1);
    in.low = in.mean - t * se;
    in.high = in.mean + t * se;
    return in;
}

Difference compare_means(const std::vector<double>& a, const std::vector<double>& b,
                         double confidence) {
    Difference d;
    const double ma = mean_of(a), mb = mean_of(b);
    d.difference = d.low = d.high = ma - mb;
    if (a.size() < 2 || b.size() < 2) return d;
    // va and vb are the squared standard errors of each mean.
    const double va = variance_of(a, ma) / static_cast<double>(a.size());
    const double vb = variance_of(b, mb) / static_cast<double>(b.size());
    const double se = std::sqrt(va + vb);
    // When both samples are constant, the Welch df below would be 0/0, so the difference is
    // returned as a point.
    if (se == 0) return d;
    // Welch-Satterthwaite degrees of freedom.
    const double df =
        (va + vb) * (va + vb) /
        (va * va / static_cast<double>(a.size() - 1) + vb * vb / static_cast<double>(b.size() - 1));
    const double t = student_t_quantile(0.5 + confidence / 2, df);
    d.low = d.difference - t * se;
    d.high = d.difference + t * se;
    return d;
}

double quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // The position in sorted order. For 5 samples and q = 0.3: at = 1.2, below = 1, above = 2, f =
    // 0.2, giving 0.8·s[1] + 0.2·s[2]. above is capped at the last index for q = 1.
    const double at = std::clamp(q, 0.0, 1.0) * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, samples.size() - 1);
    const double f = at - static_cast<double>(below);
    return samples[below] * (1 - f) + samples[above] * f;
}

std::vector<std::pair<long, double>> survival_curve(std::vector<Life> lives) {
    std::sort(lives.begin(), lives.end(),
              [](const Life& a, const Life& b) { return a.plays < b.plays; });
    std::vector<std::pair<long, double>> curve{{0, 1.0}};
    double share = 1.0;
    std::size_t at_risk = lives.size();
    for (std::size_t i = 0; i < lives.size();) {
        const long k = lives[i].plays;
        std::size_t gone = 0, here = 0;
        // Ties at the same play count are taken together: gone counts the stakes that ended there,
        // and here counts every stake leaving at k, censored or not.
        for (; i < lives.size() && lives[i].plays == k; ++i, ++here)
            gone += lives[i].gone ? 1 : 0;
        if (gone > 0 && at_risk > 0) {
            // The curve steps down only where some stake was gone. For example, 10 at risk with 2
            // gone at k multiplies the share by 0.8.
            share *= 1.0 - static_cast<double>(gone) / static_cast<double>(at_risk);
            curve.emplace_back(k, share);
        }
        // Censored stakes still count as at risk at their own k and leave the risk set only after
        // the step.
        at_risk -= here;
    }
    return curve;
}

long median_life(const std::vector<std::pair<long, double>>& curve) {
    // Returns the first k whose share is at or below one half; the curve may stay above it, giving
    // −1.
    for (const auto& [k, share] : curve)
        if (share <= 0.5) return k;
    return -1;
}

} // namespace lodestone::rtp
