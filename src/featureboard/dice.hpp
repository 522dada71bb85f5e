// The feature board's dice: the spin before a throw lands, and the steered draw that serves
// both the hi/lo gamble and the board game's walk.
#pragma once

#include <string>

#include "core/event_loop.hpp"
#include "core/random.hpp"
#include "core/surface.hpp"

namespace lodestone {

class Machine;

// What the steering rules look at.
struct ThrowState {
    bool hilo = true;   // board_mode "hilo"; otherwise the board game
    bool shock = false; // shock_mode "yes"
    float payout = 0;   // payout_percent
    float win = 0;      // win_amount
    std::string guess;  // "hi" or "lo"
    int lastdice = 0;   // the value before this throw
    int square = 1;     // currentsquare, the square the throw starts from
    int cashrung = 0, featurerung = 0, shotrung = 0;
    bool extra_life = false; // the extra-life sign is shown
};

// The guess of a hi/lo throw wins with this value.
bool guess_wins(const std::string& guess, int lastdice, int value);
// The square a throw of `value` from `square` reaches, round the loop of 24.
int square_after(int square, int value);

// The values 1..6 no rule forbids, as a bit set (bit v for value v). When the rules
// together forbid every value, F4 gives way, then every rule but "never the same value",
// so a throw always has a value to land on.
unsigned allowed_values(const ThrowState& s);
// The steered draw: fresh draws until one lands on an allowed value, at most
// `max_redraws` of them; past that the lowest allowed value is taken.
inline constexpr int max_redraws = 1000;
int steered_throw(RandomSource& random, const ThrowState& s);

class Dice {
  public:
    explicit Dice(Machine& m);

    // The board's first throw at its opening: no steering, no spin.
    void first_throw();
    // Starts the spin; the guess or the walk's square is set first.
    void roll_dice();

    ThrowState state() const;

  private:
    void spin_tick();
    void dice_result();
    void show(int value);

    Machine& m_;
    TimerId spin_dice_;
    Element& el_; // the extra-life sign: a life is held while it shows
};

} // namespace lodestone
