// The feature board's button flasher: the offered buttons blink at 2.5 Hz from the
// opening until the jackpot stops it.
#pragma once

#include <array>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;
class Element;

inline constexpr std::size_t flashed_buttons = 7;

class FeatureButtonFlash {
  public:
    explicit FeatureButtonFlash(Machine& m);

  private:
    void tick();
    void lit_phase();
    void dark_phase();
    bool stop_shows_shot() const; // the shots game waits for a new shot

    Machine& m_;
    FeatureBoard& b_;
    TimerId butflash_;
    std::array<Element*, flashed_buttons> buttons_{}; // by the rows of the flash table
};

} // namespace lodestone
