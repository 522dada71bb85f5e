// The passage from a line win or a full trail to the feature board.
#pragma once

namespace lodestone {

class Machine;

class FeatureStart {
  public:
    explicit FeatureStart(Machine& m) : m_(m) {}
    // A line win of 1 or more starts the feature. Until the fanfare and the feature board
    // take it over, the win is paid straight into the bank.
    void start();

  private:
    Machine& m_;
};

} // namespace lodestone
