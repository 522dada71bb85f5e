#include "core/random.hpp"

#include <cmath>

namespace lodestone {

double SeededRandom::next() {
    if (!queued_.empty()) {
        const double r = queued_.front();
        queued_.pop_front();
        return r;
    }
    // 53 random bits: exactly uniform over the doubles of [0, 1) that step by 2^-53.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::uint64_t entropy_seed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int draw_1_to(RandomSource& source, int n) {
    double r = source.next();
    // A source is trusted to stay in [0, 1); clamp so a bad value can never pick 0 or n+1.
    if (!(r >= 0.0)) r = 0.0;
    const int value = static_cast<int>(std::floor(r * n)) + 1;
    return value > n ? n : value;
}

int draw_unlike(RandomSource& source, int n, int last, int redraws) {
    int pick = draw_1_to(source, n);
    for (int i = 0; i < redraws && pick == last; ++i)
        pick = draw_1_to(source, n);
    return pick == last ? pick % n + 1 : pick;
}

} // namespace lodestone
