#include "trail/trail_game_end.hpp"

#include "core/money.hpp"
#include "machine/machine.hpp"
#include "mainboard/attract.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {

void end_trail_game_on_plain_step(Machine& m) {
    MainBoard& b = m.main;
    m.show_money_line();
    // As at the end of any play: with no credit a start press could not play, so start is
    // not offered; the transfer offers it once there is credit.
    if (b.v.credits > 0)
        b.start.enable();
    else
        b.start.disable();
    if (is_nothing(b.v.credits) && is_nothing(m.state.bank) && is_nothing(m.state.win_amount))
        m.attract->arm();
}

} // namespace lodestone
