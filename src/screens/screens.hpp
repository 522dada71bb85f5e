// The information screens: high scores and name entry, statistics, the guides and the
// about box. Each is a board of its own, opened from the main board without blocking it.
#pragma once

namespace lodestone {

class Machine;

class Screens {
  public:
    explicit Screens(Machine& m);
    ~Screens();

  private:
    Machine& m_;
};

} // namespace lodestone
