#include "games/spin_results.hpp"

#include "core/random.hpp"

namespace lodestone {

// clang-format off
const std::array<SpinResult, 3> lucky_sevens_results{{
    // pick  reel 1              reel 2              reel 3              pays
    {1, {{{}, {"psc", "rseven"}, {"msp", "rseven"}, {"psb", "bseven"}}}, 1.60f}, // mixed sevens
    {2, {{{}, {"psb", "bseven"}, {"psb", "bseven"}, {"bsm", "bseven"}}}, 8.00f}, // blue sevens
    {3, {{{}, {"psc", "rseven"}, {"msp", "rseven"}, {"psc", "rseven"}}}, 12.00f}, // red sevens
}};

const std::array<SpinResult, 8> win_streak_results{{
    {1, {{{}, {"bps", "pound"},  {"mps", "pound"},  {"spc", "pound"}}},  1.00f}, // pounds
    {2, {{{}, {"bcm", "cherry"}, {"pcb", "cherry"}, {"scp", "cherry"}}}, 2.00f}, // cherries
    {3, {{{}, {"cmp", "melon"},  {"cmp", "melon"},  {"cmp", "melon"}}},  3.00f}, // melons
    {4, {{{}, {"psb", "bseven"}, {"psb", "bseven"}, {"bsm", "bseven"}}}, 8.00f}, // blue sevens
    {5, {{{}, {"pbs", "bar"},    {"sbc", "bar"},    {"pbs", "bar"}}},    5.00f}, // bars
    {6, {{{}, {"pbs", "bar"},    {"sbc", "bar"},    {"pbs", "bar"}}},    5.00f}, // bars again
    {7, {{{}, {"msp", "rseven"}, {"msp", "rseven"}, {"psb", "bseven"}}}, 8.00f}, // sevens
    // Pick a Win's lowest band also draws an eighth pick: it shows the pounds and pays 1.00.
    {8, {{{}, {"bps", "pound"},  {"mps", "pound"},  {"spc", "pound"}}},  1.00f},
}};

// Sevens pay less here than on an ordinary line.
const std::array<SpinResult, 8> win_spins_results{{
    {1, {{{}, {"bps", "pound"},  {"cpb", "pound"},  {"mps", "pound"}}},  1}, // pounds
    {2, {{{}, {"scp", "cherry"}, {"bcm", "cherry"}, {"scp", "cherry"}}}, 2}, // cherries
    {3, {{{}, {"cmp", "melon"},  {"sms", "melon"},  {"cmp", "melon"}}},  3}, // melons
    {4, {{{}, {"psb", "bseven"}, {"psb", "bseven"}, {"psb", "bseven"}}}, 4}, // blue sevens
    {5, {{{}, {"sbc", "bar"},    {"sbc", "bar"},    {"pbs", "bar"}}},    5}, // bars
    {6, {{{}, {"sbc", "bar"},    {"sbc", "bar"},    {"pbs", "bar"}}},    5}, // bars again
    {7, {{{}, {"psc", "rseven"}, {"psc", "rseven"}, {"psc", "rseven"}}}, 8}, // red sevens
    {8, {{{}, {"cbp", "bell"},   {"cbp", "bell"},   {"cbp", "bell"}}},   15}, // bells
}};

// The lower the payout, the more of the larger results can be drawn.
const std::array<PayoutBand, 3> lucky_sevens_bands{{
    {at_least(0),  at_most(75), 3}, // all three
    {at_least(76), at_most(85), 2}, // no red sevens
    {above(85),    no_limit,    1}, // always the mixed sevens
}};

const std::array<PayoutBand, 1> win_streak_bands{{
    {no_limit, no_limit, 7}, // every result, whatever the payout
}};

const std::array<PayoutBand, 5> pick_a_win_bands{{
    {at_least(0),  at_most(70), 8},
    {at_least(71), at_most(75), 7},
    {at_least(76), at_most(80), 6},
    {at_least(81), at_most(90), 4},
    {above(90),    no_limit,    3},
}};

const std::array<PayoutBand, 5> win_spins_bands{{
    {no_limit,        below(70),   8}, // bells reachable
    {at_least(70.1f), at_most(80), 6},
    {above(80),       at_most(82), 4},
    {at_least(82.1f), at_most(90), 3},
    {above(90.1f),    no_limit,    2}, // pounds and cherries only
}};
// clang-format on

int picks_at(std::span<const PayoutBand> bands, float p) {
    if (const auto b = payout_band(bands, p)) return *b;
    // In a gap: the nearest band whose top lies below p.
    const PayoutBand* below_p = nullptr;
    for (const PayoutBand& band : bands) {
        if (!band.high.present) continue;
        const bool above_top =
            p > band.high.value || (p == band.high.value && !band.high.inclusive);
        if (above_top && (!below_p || band.high.value > below_p->high.value)) below_p = &band;
    }
    if (below_p) return below_p->value;
    // Below every band: the lowest.
    const PayoutBand* lowest = &bands.front();
    for (const PayoutBand& band : bands) {
        if (!band.low.present) return band.value;
        if (band.low.value < lowest->low.value) lowest = &band;
    }
    return lowest->value;
}

int draw_pick(RandomSource& random, std::span<const PayoutBand> bands, float p) {
    const int picks = picks_at(bands, p);
    return picks <= 1 ? 1 : draw_1_to(random, picks);
}

const SpinResult& result_of(std::span<const SpinResult> table, int pick) {
    for (const SpinResult& r : table)
        if (r.pick == pick) return r;
    return table.front();
}

} // namespace lodestone
