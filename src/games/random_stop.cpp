#include "games/random_stop.hpp"

#include "featureboard/board_buttons.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "games/square_stop.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {

RandomStop::RandomStop(Machine& m)
    : m_(m), b_(m.feature), start_randomstop_(b_.timer("start_randomstop")),
      randomstop_(b_.timer("randomstop")) {
    m_.loop.set_handler(start_randomstop_, [this] { launch_tick(); });
    m_.loop.set_handler(randomstop_, [this] { lamp_tick(); });
}

void RandomStop::start() {
    b_.displayline.set_caption("    *** RANDOM STOP ***");
    m_.play_sound("skillstop.wav");
    m_.state.current_feature = feature_name::randomstop;
    // Nothing is offered until the lamp shows a square.
    darken_the_buttons(b_);
    b_.stopfeature.disable();
    b_.v.rstopcount = 0;
    m_.loop.start(start_randomstop_);
}

void RandomStop::launch_tick() {
    // Every square goes dark as the lamp starts: the lamp is the only light.
    if (square_stop_launch_tick(m_, b_.v.rstopcount, start_randomstop_, randomstop_))
        m_.ladders->squares_off();
}

void RandomStop::lamp_tick() {
    m_.play_sound("pick.wav");
    int& square = b_.v.currentsquare;
    if (square >= 1 && square <= square_count)
        b_.square[static_cast<std::size_t>(square)]->darken();
    // Any square, the same one again included.
    square = m_.draw(square_count);
    b_.square[static_cast<std::size_t>(square)]->light();
    b_.stopfeature.enable();
}

void RandomStop::stop_press() {
    // Only a lamp that runs and has shown a square can be stopped.
    if (!m_.loop.running(randomstop_) || !b_.stopfeature.enabled()) return;
    land_where_the_lamp_stands(m_, randomstop_);
}

} // namespace lodestone
