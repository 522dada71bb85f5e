// Every element, timer and variable of the machine by its own name, for the scenario
// driver and for debugging. Game logic calls members directly; this is the outside view.
//
// Names are case-insensitive. Machine-wide values are unqualified (`credits`,
// `reel_position(2)`); board variables are `board.name`; element properties are
// `board.element.property`; timers `board.timer.enabled|interval`; windows
// `board.open|visible|caption`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/surface.hpp"

namespace lodestone {

struct Value {
    enum class Type { number, text, colour };
    Type type = Type::text;
    double number = 0;
    std::string text;

    static Value of_number(double n) { return {Type::number, n, {}}; }
    static Value of_text(std::string t) { return {Type::text, 0, std::move(t)}; }
    static Value of_colour(Colour c) { return {Type::colour, static_cast<double>(c), {}}; }
    static Value of_bool(bool b) { return of_text(b ? "true" : "false"); }
    // How the value prints: numbers shortest, colours &HBBGGRR.
    std::string str() const;
};

// What a set receives: the scenario's written value, already classified.
struct Input {
    std::string text;             // as written (quotes removed)
    std::optional<double> number; // when it reads as a number
    std::optional<Colour> colour; // when it reads as &H...
};

struct Binding {
    std::function<Value()> get;
    // Returns an error text, empty when the value was taken. Absent: read-only.
    std::function<std::string(const Input&)> set;
};

class Registry {
  public:
    explicit Registry(EventLoop& loop) : loop_(&loop) {}
    // name may carry an index: "reel_position(1)". Each name, board and board variable is
    // registered once: a second registration throws std::logic_error.
    void add(const std::string& name, Binding binding);
    void add_board(Board& board);
    void add_board_variable(Board& board, const std::string& name, Binding binding);

    std::optional<Binding> lookup(const std::string& name) const;
    Board* board(const std::string& name) const;
    std::vector<Board*> boards() const;
    // Every variable name of a board (for dump).
    std::vector<std::string> board_variables(const Board& board) const;

  private:
    std::optional<Binding> element_property(Element& element, const std::string& property) const;
    std::map<std::string, Binding> globals_;
    std::map<std::string, Board*> boards_;
    std::map<std::string, std::map<std::string, Binding>> board_vars_;
    std::vector<Board*> board_order_;
    EventLoop* loop_;
};

// Bindings for the common kinds of machine values.
Binding bind_float(float& v);
Binding bind_int(int& v);
Binding bind_text(std::string& v);
Binding bind_bool(bool& v); // reads true/false
// A flag held as bool that the machine writes as one of two words ("yes"/"no").
Binding bind_flag(bool& v, const char* yes, const char* no);

} // namespace lodestone
