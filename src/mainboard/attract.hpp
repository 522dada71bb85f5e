// Attract mode and the button flasher.
#pragma once

namespace lodestone {

class Machine;

class Attract {
  public:
    explicit Attract(Machine& m);

  private:
    Machine& m_;
};

} // namespace lodestone
