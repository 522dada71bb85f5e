// Variables listed once. A set of variables (a board's, the machine's) names each of its
// fields in one member template
//
//     template <class F> void for_each(F&& f) {
//         f("trailpos", trailpos);
//         f("held1", held[1], yes_no);
//         f("bank", bank, money | ledger);
//     }
//
// and everything that needs the list (the registry and so the scenario driver's `dump`,
// the saved files, the soak's money snapshot) walks it with a visitor of its own. A field
// is a float, an int, a text, or a bool with the two words it is written as; the optional
// tags say what else it is.
#pragma once

#include <string>

#include "core/flag_words.hpp"
#include "core/registry.hpp"

namespace lodestone {

using FieldTags = unsigned;
inline constexpr FieldTags untagged = 0;

namespace field {
// A money value, in pounds.
inline constexpr FieldTags money = 1u << 0;
// ... that moves only through the accounting events.
inline constexpr FieldTags ledger = 1u << 1;
// A board's variable that the registry also knows by its bare name (`credits`).
inline constexpr FieldTags unqualified = 1u << 2;
// Tags from here on are the owner's own.
inline constexpr FieldTags first_free = 1u << 8;
} // namespace field

// "name(i)": an entry of an indexed variable, as the registry knows it.
inline std::string indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}
// "namei": an entry of a numbered variable (held1, trailsteps2).
inline std::string numbered(const char* name, int i) {
    return std::string(name) + std::to_string(i);
}

// The registry's view of a set of variables: each field bound by its name, machine-wide
// (board empty) or as a variable of the board.
class RegistryFields {
  public:
    RegistryFields(Registry& registry, Board* board) : registry_(registry), board_(board) {}
    void operator()(const std::string& name, float& v, FieldTags tags = untagged) {
        add(name, bind_float(v), tags);
    }
    void operator()(const std::string& name, int& v, FieldTags tags = untagged) {
        add(name, bind_int(v), tags);
    }
    void operator()(const std::string& name, std::string& v, FieldTags tags = untagged) {
        add(name, bind_text(v), tags);
    }
    void operator()(const std::string& name, bool& v, FlagWords words, FieldTags tags = untagged) {
        add(name, bind_flag(v, words.yes, words.no), tags);
    }

  private:
    void add(const std::string& name, const Binding& binding, FieldTags tags) {
        if (!board_ || (tags & field::unqualified)) registry_.add(name, binding);
        if (board_) registry_.add_board_variable(*board_, name, binding);
    }
    Registry& registry_;
    Board* board_;
};

template <class Fields> void register_fields(Registry& registry, Fields& fields) {
    fields.for_each(RegistryFields(registry, nullptr));
}

template <class Fields>
void register_board_fields(Registry& registry, Board& board, Fields& fields) {
    fields.for_each(RegistryFields(registry, &board));
}

} // namespace lodestone
