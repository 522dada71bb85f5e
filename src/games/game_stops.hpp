// The feature board's stop button for the money belts, fast cash and shots: a press runs
// the stop action of the game named by current_feature, and only that one.
//
// Stands in for the board's own stop dispatcher until it has one; its rows then go there.
#pragma once

namespace lodestone {

class Machine;

class GameStops {
  public:
    explicit GameStops(Machine& m);
    void press();

    // A game's stop action, by the current_feature it runs under.
    struct Row;

  private:
    Machine& m_;
};

} // namespace lodestone
