// random: the soak's random player, kept to what the screen offers: after a gap drawn
// like the soak's (mostly quick, now and then a moment's thought), any element on offer
// on any window gets a press, start and the gamble included.
#include "strategies.hpp"

namespace lodestone::rtp {

void RandomStrategy::act(Table& t) {
    if (t.now() < next_) {
        t.wake_at(next_);
        return;
    }
    const auto live = t.on_offer();
    if (live.empty()) return;
    auto& dice = t.player();
    const auto [b, e] = live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(dice)];
    t.press(*b, *e);
    next_ = t.now() + (std::uniform_real_distribution<double>(0, 1)(dice) < 0.78
                           ? t.between(0, 400)
                           : t.between(400, 4'000));
}

Answer RandomStrategy::answer() {
    return answers_(draws_) < 0.5 ? Answer::yes : Answer::no;
}

} // namespace lodestone::rtp
