// What a player at the machine sees and may do: the open windows, what is lit and on
// offer, the money line, the dice and the ladders, and a press on an element that the
// screen offers. Nothing here sets the machine's state: a press of anything the screen
// would not take (a closed or hidden window, a disabled or hidden element) is refused
// loudly, so a strategy can never act where the desktop could not.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/event_loop.hpp"
#include "featureboard/ladder_table.hpp"

namespace lodestone {
class Board;
class Element;
class Machine;
} // namespace lodestone

namespace lodestone::rtp {

// A press the screen would not have taken.
struct RefusedPress : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Table {
  public:
    Table(Machine& m, std::uint64_t player_seed);

    // --- What the player sees ---
    Millis now() const;
    // The window is open and shown, and the element enabled and visible.
    bool offered(const std::string& board, const std::string& element) const;
    // Every element that takes a press and is on offer now, on every shown window.
    std::vector<std::pair<Board*, Element*>> on_offer() const;
    bool feature_open() const;
    // Nothing moves on the screen: no spin, no win counted in, no game or offer running.
    bool play_over() const;
    bool hilo() const;       // the feature board gambles a win on the dice
    bool board_game() const; // the feature board plays its board game
    float credits() const;
    float bank() const;
    float win() const; // the win on show, waiting to be paid
    int dice() const;
    int rung(Ladder ladder) const;
    // The text on a ladder's rung 1..10 ("£3.00", "Money Belt", "4 Shots").
    std::string rung_text(Ladder ladder, int rung) const;
    int nudges() const;            // nudges in hand, on the nudge column
    bool held(int reel) const;     // the hold lamp of reel 1..3 is lit
    bool holds_offered() const;    // the hold buttons are lit for holding
    int reel_stop(int reel) const; // the stop in the window of reel 1..3
    std::string reel_symbol(int reel) const;
    // A game on the screen that runs by a named timer of a board (the reel skill's
    // running stops, the repeat chance's flash).
    bool running(const std::string& board, const std::string& timer) const;

    // --- What the player does ---
    // One press; throws RefusedPress naming the element unless it is offered.
    void press(const std::string& board, const std::string& element);
    void press(Board& board, Element& element);
    // The strategy has nothing to press before this virtual time.
    void wake_at(Millis at) { wake_ = std::min(wake_, at); }

    // The player's own draws (never the machine's).
    std::mt19937_64& player() { return player_; }
    Millis between(Millis low, Millis high) {
        return std::uniform_int_distribution<Millis>(low, high)(player_);
    }

    // --- The runner's side ---
    bool pressed() const { return pressed_; }
    Millis wake() const { return wake_; }
    Millis last_press() const { return last_press_; }
    void begin_turn() {
        pressed_ = false;
        wake_ = never;
    }
    // Each press, as the runner counts it (board, element).
    std::vector<std::pair<std::string, std::string>> presses;

  private:
    // The screen's elements and the games' timers by name, looked up once.
    std::pair<Board*, Element*> find(const std::string& board, const std::string& element) const;
    mutable std::unordered_map<std::string, std::pair<Board*, Element*>> elements_;
    mutable std::unordered_map<std::string, TimerId> timers_;
    Machine& m_;
    std::mt19937_64 player_;
    bool pressed_ = false;
    Millis wake_ = never;
    Millis last_press_ = 0;
};

} // namespace lodestone::rtp
