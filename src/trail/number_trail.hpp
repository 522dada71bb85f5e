// The number trail: the lamps a losing spin climbs towards BONUS and FEATURE START.
#pragma once

namespace lodestone {

class Machine;

class NumberTrail {
  public:
    explicit NumberTrail(Machine& m) : m_(m) {}

    // A paid play with the trail not held starts the lamps' opening run.
    void start_lamps();
    // The per-play reset of an unheld trail.
    void reset();
    // A losing spin adds its trail steps; the lamp run ends the play.
    void advance();
    // All nine lamps lit.
    void light_all();
    // All nine lamps unlit.
    void unlight_all();
    // TEMPORARY until the trail's own branch lands: the lamp of one step, and the lamp run.
    void light(int step);
    void unlight(int step);
    bool is_lit(int step) const;
    void start_run(int target);
    void hold_chance() {}

  private:
    Machine& m_;
};

} // namespace lodestone
