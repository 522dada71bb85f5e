// The stop button's single press routine, serving every main-board game.
#pragma once

namespace lodestone {

class Machine;

class Stopper {
  public:
    explicit Stopper(Machine& m) : m_(m) {}
    // What a press does depends on which game's timer runs; no game runs one yet.
    void press() {}

  private:
    [[maybe_unused]] Machine& m_;
};

} // namespace lodestone
