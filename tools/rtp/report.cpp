/*
 * Turns the per-seed results of one strategy into the printed report, and sets strategies side by
 * side. Summary's methods pool its seeds: plays sums them, rtps gives one per cent figure per seed
 * that took money, rtp feeds those to mean_interval, and lives gathers the £5 stakes worth
 * counting. print_report walks the seeds once to pool money, time and outcome counts, then prints
 * return, settled payout, hit rate, outcomes, survival, the stop-at-target figures and speed.
 * print_comparison measures every strategy against the first through compare_means. The helpers in
 * the unnamed namespace only shape numbers into text.
 */
#include "report.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

namespace lodestone::rtp {
namespace {

// One number through a printf format; snprintf cuts any text past 63 characters rather than
// overrunning the buffer.
std::string format(const char* f, double a) {
    char text[64];
    std::snprintf(text, sizeof text, f, a);
    return text;
}

// Groups digits by threes from the right: for 1234567 the seven digits get a comma before
// positions 1 and 4, since 6 and 3 digits remain there, giving "1,234,567"; the sign is put back
// in front afterwards.
std::string count_text(long n) {
    std::string digits = std::to_string(n < 0 ? -n : n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return (n < 0 ? "-" : "") + out;
}

std::string percent_interval(const Interval& in) {
    // A single seed has no spread to build an interval from, so only the mean is shown.
    if (in.n < 2) return format("%.2f %%", in.mean) + " (one seed: no interval)";
    return format("%.2f %%", in.mean) + " (95 % interval " + format("%.2f", in.low) + " to " +
           format("%.2f %%", in.high) + ", over " + std::to_string(in.n) + " seeds)";
}

} // namespace

long Summary::plays() const {
    long n = 0;
    for (const SeedResult& r : seeds)
        n += r.plays;
    return n;
}

std::vector<double> Summary::rtps() const {
    std::vector<double> xs;
    // Seeds that took no money are skipped, so the result can be shorter than seeds and its
    // positions need not match seed order.
    for (const SeedResult& r : seeds)
        if (r.money_in > 0) xs.push_back(100.0 * r.rtp());
    return xs;
}

Interval Summary::rtp() const {
    return mean_interval(rtps());
}

// Only stakes that saw a play or ran out are kept; an untouched stake would add a zero-length life
// to the survival curve.
std::vector<Life> Summary::lives() const {
    std::vector<Life> lives;
    for (const SeedResult& r : seeds)
        for (const Stake& s : r.stakes)
            if (s.life.plays > 0 || s.life.gone) lives.push_back(s.life);
    return lives;
}

std::vector<double> settled_payout(const Summary& s) {
    std::vector<double> xs;
    for (const SeedResult& r : s.seeds)
        for (std::size_t i = r.payout.size() / 10; i < r.payout.size(); ++i)
            xs.push_back(static_cast<double>(r.payout[i]));
    return xs;
}

void print_report(std::ostream& out, const Summary& s) {
    const long plays = s.plays();
    // cpu_s collects each seed's real seconds, used as the wall time when none was set; thread_s
    // collects each seed's thread processor time.
    double in = 0, outp = 0, virtual_s = 0, cpu_s = 0, thread_s = 0;
    long events = 0;
    std::map<std::string, long> outcomes;
    for (const SeedResult& r : s.seeds) {
        in += r.money_in;
        outp += r.money_out;
        events += r.events;
        virtual_s += static_cast<double>(r.virtual_ms) / 1000;
        cpu_s += r.real_seconds;
        thread_s += r.cpu_seconds;
        for (const auto& [what, n] : r.outcomes)
            outcomes[what] += n;
    }
    out << "Strategy " << s.strategy << ": " << s.seeds.size() << " seeds, " << count_text(plays)
        << " paid plays, " << format("%.1f", virtual_s / 3600) << " virtual hours\n";
    out << "  Return to player (money out / money in): " << percent_interval(s.rtp()) << "\n";
    // Pooling weights each seed by what it staked, unlike the per-seed interval above; it shows 0
    // when nothing was staked.
    out << "    all seeds pooled: " << format("%.2f %%", in > 0 ? 100 * outp / in : 0) << " of £"
        << format("%.2f", in) << " staked (£" << format("%.2f", outp) << " paid into the bank)\n";

    const std::vector<double> payout = settled_payout(s);
    if (!payout.empty()) {
        double sum = 0;
        for (double p : payout)
            sum += p;
        out << "  payout_percent after the first tenth of each seed: mean "
            << format("%.2f %%", sum / static_cast<double>(payout.size()))
            << ", 90 % of the time between " << format("%.2f", quantile(payout, 0.05)) << " and "
            << format("%.2f %%", quantile(payout, 0.95)) << " (range "
            << format("%.2f", quantile(payout, 0)) << " to "
            << format("%.2f %%", quantile(payout, 1)) << ")\n";
    }

    std::vector<double> hit_rates;
    for (const SeedResult& r : s.seeds)
        if (r.plays > 0)
            hit_rates.push_back(100.0 * static_cast<double>(r.hits) / static_cast<double>(r.plays));
    out << "  Hit rate (paid plays that won anything): "
        << percent_interval(mean_interval(hit_rates)) << "\n";

    if (outcomes.count(start_lost))
        out << "  WARNING: " << outcomes.at(start_lost)
            << " times start never came back with credit left; the player began a new game\n";
    // Names are padded to 46 columns, with one space when longer, and counts are right-aligned in
    // 12; the rate per thousand for 37 outcomes in 12,000 plays prints as 3.083.
    out << "  Outcomes (count, and per 1,000 paid plays):\n";
    for (const auto& [what, n] : outcomes)
        out << "    " << what << std::string(what.size() < 46 ? 46 - what.size() : 1, ' ')
            << std::string(12 - std::min<std::size_t>(12, count_text(n).size()), ' ')
            << count_text(n) << "  "
            << format("%9.3f",
                      plays > 0 ? 1000.0 * static_cast<double>(n) / static_cast<double>(plays) : 0)
            << "\n";

    const auto lives = s.lives();
    long gone = 0;
    std::vector<double> gone_plays;
    for (const Life& l : lives)
        if (l.gone) {
            ++gone;
            gone_plays.push_back(static_cast<double>(l.plays));
        }
    const auto curve = survival_curve(lives);
    out << "  How long £5 lasts (from a new game until the credits are below a stake, the bank\n"
           "  below a whole pound and no win is waiting): "
        << count_text(static_cast<long>(lives.size())) << " stakes, " << count_text(gone)
        << " gone\n";
    // The quartiles cover only stakes that ran out, while the median comes from the survival
    // curve, which also holds stakes still in play at the end.
    if (!gone_plays.empty()) {
        // A negative median means the curve never fell to half within the run.
        const long median = median_life(curve);
        out << "    median " << (median < 0 ? std::string("beyond the run") : count_text(median))
            << " plays; of those gone: quartiles " << format("%.0f", quantile(gone_plays, 0.25))
            << ", " << format("%.0f", quantile(gone_plays, 0.5)) << ", "
            << format("%.0f", quantile(gone_plays, 0.75)) << "; 90th percentile "
            << format("%.0f", quantile(gone_plays, 0.9)) << "; longest "
            << format("%.0f", quantile(gone_plays, 1)) << " plays\n";
    }
    // Only stakes that reached the target or ran out have a settled final bank; those still in
    // play below the target are left out.
    std::vector<double> finals;
    long reached = 0;
    for (const SeedResult& r : s.seeds)
        for (const Stake& st : r.stakes)
            if (st.reached_target || st.life.gone) {
                finals.push_back(st.final_bank);
                reached += st.reached_target ? 1 : 0;
            }
    if (!finals.empty()) {
        double sum = 0;
        for (double f : finals)
            sum += f;
        out << "  Stopping once the bank reaches £" << format("%.2f", s.target) << ": "
            << format("%.1f %%",
                      100.0 * static_cast<double>(reached) / static_cast<double>(finals.size()))
            << " of " << count_text(static_cast<long>(finals.size()))
            << " stakes get there; final bank mean £"
            << format("%.2f", sum / static_cast<double>(finals.size())) << ", median £"
            << format("%.2f", quantile(finals, 0.5)) << ", 90th percentile £"
            << format("%.2f", quantile(finals, 0.9)) << "\n";
    }
    // Without a measured wall time, the summed per-seed real time stands in for it.
    const double wall = s.wall_seconds > 0 ? s.wall_seconds : cpu_s;
    // The per-thread rates floor processor time at a nanosecond so a tiny run cannot divide by
    // zero.
    out << "  Speed: " << count_text(static_cast<long>(static_cast<double>(plays) / wall))
        << " plays/s, " << format("%.0f", virtual_s / 3600 / wall) << " virtual hours/s, "
        << count_text(static_cast<long>(static_cast<double>(events) / wall)) << " events/s ("
        << format("%.1f", wall) << " s real on " << s.jobs << " threads; "
        << count_text(static_cast<long>(static_cast<double>(plays) / std::max(thread_s, 1e-9)))
        << " plays and " << format("%.0f", virtual_s / 3600 / std::max(thread_s, 1e-9))
        << " virtual hours per second of one thread's processor time)\n";
}

void print_comparison(std::ostream& out, const std::vector<Summary>& all) {
    // A lone strategy has nothing to be compared against, so nothing is printed.
    if (all.size() < 2) return;
    out << "Return to player by strategy (95 % intervals over seeds):\n";
    for (const Summary& s : all) {
        const Interval in = s.rtp();
        // Names up to 9 characters are padded to column 10; longer ones get a single space.
        out << "  " << s.strategy
            << std::string(10 - std::min<std::size_t>(9, s.strategy.size()), ' ')
            << format("%7.2f %%", in.mean) << "  [" << format("%.2f", in.low) << ", "
            << format("%.2f", in.high) << "]\n";
    }
    const Summary& base = all.front();
    out << "Against " << base.strategy << ":\n";
    for (std::size_t i = 1; i < all.size(); ++i) {
        // The per-seed RTP lists are compared, not the pooled figures, so seeds with no money in
        // take no part.
        const Difference d = compare_means(all[i].rtps(), base.rtps());
        out << "  " << all[i].strategy
            << std::string(10 - std::min<std::size_t>(9, all[i].strategy.size()), ' ');
        if (d.none())
            out << "no difference";
        else
            out << format("%+.2f", d.difference) << " points";
        // The difference and its interval are printed even on "no difference", so the reader can
        // see how close to 0 it came.
        out << " (difference " << format("%+.2f", d.difference) << ", 95 % interval "
            << format("%+.2f", d.low) << " to " << format("%+.2f", d.high) << ")\n";
    }
}

} // namespace lodestone::rtp
