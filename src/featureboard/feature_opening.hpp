// The feature board's life: the main board opens it with the win and the mode, the board
// closes itself when its prize is on its way (or lost).
#pragma once

namespace lodestone {

class Machine;

class FeatureOpening {
  public:
    explicit FeatureOpening(Machine& m);

    // Loads and shows the board and runs its opening.
    void open();
    // Unloads the board: its timers stop, the main board's trail is reset.
    void close();

  private:
    void opening();
    Machine& m_;
};

} // namespace lodestone
