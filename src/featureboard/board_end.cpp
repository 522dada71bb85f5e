#include "featureboard/board_end.hpp"

#include "featureboard/exit_sequence.hpp"
#include "featureboard/feature_opening.hpp"
#include "machine/machine.hpp"

namespace lodestone {

void start_board_exit(Machine& m) {
    m.exit->start();
}

void close_feature_board(Machine& m) {
    m.feature_opening->close();
}

} // namespace lodestone
