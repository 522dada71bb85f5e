#include "trail/feature_start.hpp"

#include "core/machine.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

void FeatureStart::start() {
    // The fanfare and the feature board's gamble take the win over once they exist; for
    // now the win goes straight to wintobank.
    m_.main.v.freespin = false;
    m_.play->pay_win();
}

} // namespace lodestone
