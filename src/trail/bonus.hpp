// TEMPORARY until the bonus's own branch lands: the bonus entry, called by the trail games.
#pragma once

namespace lodestone {

class Machine;

class Bonus {
  public:
    explicit Bonus(Machine& m) : m_(m) {}
    void enter() {}

  private:
    [[maybe_unused]] Machine& m_;
};

} // namespace lodestone
