// The board game: entering feature mode with its sweep, the start press and the throw, the
// lamp walking round the 24 squares, what each square does when landed on, and the BOOST
// square's free throw.
#pragma once

#include <array>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class Walk {
  public:
    explicit Walk(Machine& m);

    // Switches the board to the board game: the squares go dark one by one from square 24
    // down to square 2, then the four buttons are offered on square 1.
    void enter_feature();
    // The press on startbutton: the buttons taken away, then the throw.
    void start_press();
    // A throw from the square stood on; the BOOST launch calls it for its free throw.
    void start_roll();
    // The throw is accepted: the lamp starts walking to `currentsquare`.
    void start_walk();
    // The effect of the square `currentsquare`. True when the board then waits for the
    // player (the walk gives the buttons back); false when the square started something
    // that ends or continues the game itself (a game over, BOOST, a game's launch).
    bool land();
    // The four buttons back for the next choice; while an add still runs, its end gives
    // them back instead.
    void offer_buttons();
    // Starts the BOOST launch: a free throw on its 11th tick.
    void start_boost();

    // What landing on a square does.
    enum class Landing {
        message,       // the LED text only
        multiadd,      // one rung to each ladder
        cash,          // `count` cash rungs
        shots,         // `count` shots rungs
        features,      // `count` feature rungs
        mystery_panel, // the mystery panel's game
        extra_life,    // the extra-life sign shown
        boost,         // a free throw
        game_over,     // the board game ends (or the extra life rescues it)
        skill_stop,    // the skill stop game
        random_stop,   // the random stop game
    };
    struct SquareRow {
        int square;
        const char* text; // the LED text set first; nullptr leaves the line as it is
        Landing landing;
        int count = 0;               // rungs added, for the adds
        bool clears_feature = false; // a game over that sets current_feature "nothing"
    };
    static const std::array<SquareRow, 24>& squares();

    // The BOOST launch's last count: the throw comes on the tick after it.
    static constexpr int boost_last_count = 10;

  private:
    void exchange_effect_tick();
    void move_tick();
    void boost_tick();
    void game_over(const SquareRow& row);

    Machine& m_;
    FeatureBoard& b_;
    TimerId exchange_effect_, movetimer_, start_boost_;
};

} // namespace lodestone
