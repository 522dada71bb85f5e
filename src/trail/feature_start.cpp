#include "trail/feature_start.hpp"

#include "featureboard/feature_opening.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

FeatureStart::FeatureStart(Machine& m) : m_(m), timer_(m.main.timer("feature_start")) {
    m_.loop.set_handler(timer_, [this] { tick(); });
}

void FeatureStart::start() {
    m_.loop.start(timer_);
}

bool FeatureStart::running() const {
    return m_.loop.running(timer_);
}

void FeatureStart::tick() {
    // The fanfare's first step takes the start button away while the win is in play; the
    // win then goes to the feature board's gamble.
    MainBoard& b = m_.main;
    m_.loop.stop(timer_);
    b.start.disable();
    b.start.darken();
    b.v.pairholds = 0;
    b.v.freespin = false;
    m_.state.board_mode = board_mode::hilo;
    m_.feature_opening->hand_over();
}

} // namespace lodestone
