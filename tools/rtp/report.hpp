// The figures of one strategy over all its seeds, and the report printed from them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "runner.hpp"
#include "statistics.hpp"

namespace lodestone::rtp {

struct Summary {
    std::string strategy;
    std::vector<SeedResult> seeds; // in seed order
    double target = 10.0;
    int jobs = 1;
    double wall_seconds = 0; // real time for all of this strategy's seeds

    long plays() const;
    std::vector<double> rtps() const; // one per seed, in per cent
    Interval rtp() const;             // per cent
    std::vector<Life> lives() const;
};

// The payout_percent samples of every seed after the first tenth of its plays: where the
// machine's steering holds it.
std::vector<double> settled_payout(const Summary& s);

void print_report(std::ostream& out, const Summary& s);
// Each strategy's RTP against the first one's: a difference, or "no difference" when the
// interval of the difference holds 0.
void print_comparison(std::ostream& out, const std::vector<Summary>& all);

} // namespace lodestone::rtp
