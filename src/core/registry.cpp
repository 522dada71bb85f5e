/*
 * Resolves case-insensitive names to Bindings, which are pairs of get and set closures over live
 * machine state. lookup tries globals first, then BOARD.REST as a board variable or window state,
 * then BOARD.ITEM.PROPERTY on an element or a timer of the event loop. The property helpers check
 * an Input and return an error text when it does not fit, or else call the setter. The bind_
 * helpers capture references, so the bound variable must outlive its binding.
 */
#include "core/registry.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace lodestone {

// Numbers are narrowed to float first. A whole value under 1e9 in magnitude prints as an integer
// (3.0 gives "3"); anything else prints as the shortest text that round-trips (1e10 gives
// "1e+10").
std::string Value::str() const {
    switch (type) {
    case Type::number: {
        // The shortest text that reads back as the same 32-bit float.
        const float f = static_cast<float>(number);
        if (std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < 1e9) {
            return std::to_string(static_cast<long long>(f));
        }
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
        return std::string(buffer, result.ptr);
    }
    case Type::colour: {
        char buffer[16];
        // Six zero-padded uppercase hex digits follow &H, so 255 prints as &H0000FF.
        std::snprintf(buffer, sizeof buffer, "&H%06X", static_cast<unsigned>(number));
        return buffer;
    }
    case Type::text:
        break;
    }
    return text;
}

// A name given twice is a slip in the machine's own code: it fails at start-up instead of
// one binding silently replacing the other.
void Registry::add(const std::string& name, Binding binding) {
    // emplace reports false when the lowered key already exists, so "Credits" and "credits"
    // collide.
    if (!globals_.emplace(lower(name), std::move(binding)).second)
        throw std::logic_error("the name " + name + " is registered twice");
}

void Registry::add_board(Board& board) {
    // Only a pointer is kept; board_order_ remembers registration order for boards().
    if (!boards_.emplace(lower(board.name()), &board).second)
        throw std::logic_error("the board " + board.name() + " is registered twice");
    board_order_.push_back(&board);
}

void Registry::add_board_variable(Board& board, const std::string& name, Binding binding) {
    // operator[] creates the board's inner map on first use. lookup reaches these variables only
    // through a board that is also registered with add_board.
    if (!board_vars_[lower(board.name())].emplace(lower(name), std::move(binding)).second)
        throw std::logic_error("the variable " + board.name() + "." + name +
                               " is registered twice");
}

Board* Registry::board(const std::string& name) const {
    const auto it = boards_.find(lower(name));
    return it == boards_.end() ? nullptr : it->second;
}

std::vector<Board*> Registry::boards() const {
    return board_order_;
}

// Names come back lowered and in alphabetical order, as the inner std::map holds them.
std::vector<std::string> Registry::board_variables(const Board& board) const {
    std::vector<std::string> names;
    const auto it = board_vars_.find(lower(board.name()));
    if (it != board_vars_.end())
        for (const auto& [name, binding] : it->second)
            names.push_back(name);
    return names;
}

namespace {

std::string need_number(const Input& in) {
    return in.number ? "" : "a number is needed, not " + in.text;
}

// Accepts true/yes/on and false/no/off in any case. On error, out is left unchanged.
std::string need_bool(const Input& in, bool& out) {
    const std::string t = lower(in.text);
    if (t == "true" || t == "yes" || t == "on") {
        out = true;
        return "";
    }
    if (t == "false" || t == "no" || t == "off") {
        out = false;
        return "";
    }
    return "true or false is needed, not " + in.text;
}

// std::lround rounds halves away from zero, so 2.5 sets 3 and -2.5 sets -3.
Binding int_property(std::function<int()> get, std::function<void(int)> set) {
    return {[get] { return Value::of_number(get()); },
            [set](const Input& in) {
                if (auto e = need_number(in); !e.empty()) return e;
                set(static_cast<int>(std::lround(*in.number)));
                return std::string();
            }};
}

Binding bool_property(std::function<bool()> get, std::function<void(bool)> set) {
    return {[get] { return Value::of_bool(get()); },
            [set](const Input& in) {
                bool b = false;
                if (auto e = need_bool(in, b); !e.empty()) return e;
                set(b);
                return std::string();
            }};
}

// Either an &H colour or a non-negative number is taken. A number is cast to Colour, so 255 sets
// 0x0000FF and 2.7 sets 2.
Binding colour_property(std::function<Colour()> get, std::function<void(Colour)> set) {
    return {[get] { return Value::of_colour(get()); },
            [set](const Input& in) {
                if (in.colour) {
                    set(*in.colour);
                } else if (in.number && *in.number >= 0) {
                    set(static_cast<Colour>(*in.number));
                } else {
                    return "a colour &HBBGGRR is needed, not " + in.text;
                }
                return std::string();
            }};
}

// Any input is taken as written, so this set never fails.
Binding text_property(std::function<std::string()> get,
                      std::function<void(const std::string&)> set) {
    return {[get] { return Value::of_text(get()); },
            [set](const Input& in) {
                set(in.text);
                return std::string();
            }};
}

} // namespace

// Property names are compared exactly as given, but lookup lowers the whole name first.
// caption/text and colour/color are aliases, and an unknown property gives nullopt. The closures
// capture the element's address.
std::optional<Binding> Registry::element_property(Element& element,
                                                  const std::string& property) const {
    Element* el = &element;
    if (property == "picture")
        return text_property([el] { return el->picture(); },
                             [el](const std::string& v) { el->show(v); });
    if (property == "enabled")
        return bool_property([el] { return el->enabled(); }, [el](bool v) { el->set_enabled(v); });
    if (property == "visible")
        return bool_property([el] { return el->visible(); }, [el](bool v) { el->set_visible(v); });
    if (property == "caption" || property == "text")
        return text_property([el] { return el->caption(); },
                             [el](const std::string& v) { el->set_caption(v); });
    if (property == "backcolor")
        return colour_property([el] { return el->backcolor(); },
                               [el](Colour c) { el->set_backcolor(c); });
    if (property == "forecolor")
        return colour_property([el] { return el->forecolor(); },
                               [el](Colour c) { el->set_forecolor(c); });
    if (property == "colour" || property == "color")
        return colour_property([el] { return el->colour(); },
                               [el](Colour c) { el->set_colour(c); });
    if (property == "flag")
        return bool_property([el] { return el->flag(); }, [el](bool v) { el->set_flag(v); });
    if (property == "left")
        return int_property([el] { return el->left(); }, [el](int v) { el->set_left(v); });
    if (property == "top")
        return int_property([el] { return el->top(); }, [el](int v) { el->set_top(v); });
    if (property == "width")
        return int_property([el] { return el->width(); }, [el](int v) { el->set_width(v); });
    if (property == "height")
        return int_property([el] { return el->height(); }, [el](int v) { el->set_height(v); });
    return std::nullopt;
}

// For example, "Main.Reel1.Left" becomes main.reel1.left. With no matching global, board "main" is
// found and rest "reel1.left" splits into item "reel1" and property "left".
std::optional<Binding> Registry::lookup(const std::string& raw) const {
    const std::string name = lower(raw);
    // Globals match the whole lowered name, so indexed names such as reel_position(2) resolve
    // here.
    if (auto it = globals_.find(name); it != globals_.end()) return it->second;

    // Only the first dot separates the board name.
    const auto dot = name.find('.');
    if (dot == std::string::npos) return std::nullopt;
    Board* b = board(name.substr(0, dot));
    if (!b) return std::nullopt;
    const std::string rest = name.substr(dot + 1);

    // Board variables and the window's own state.
    if (auto vars = board_vars_.find(lower(b->name())); vars != board_vars_.end())
        if (auto it = vars->second.find(rest); it != vars->second.end()) return it->second;
    // Board variables are checked first, so a variable named open, visible or caption hides the
    // window's own. open and visible have no set, so they are read-only; visible also needs the
    // board shown.
    if (rest == "open") return Binding{[b] { return Value::of_bool(b->open()); }, {}};
    if (rest == "visible")
        return Binding{[b] { return Value::of_bool(b->open() && b->shown()); }, {}};
    if (rest == "caption")
        return text_property([b] { return b->caption(); },
                             [b](const std::string& v) { b->set_caption(v); });

    const auto dot2 = rest.find('.');
    if (dot2 == std::string::npos) return std::nullopt;
    const std::string item = rest.substr(0, dot2);
    const std::string property = rest.substr(dot2 + 1);
    // The Board constructor refuses a timer that shares an element's name, so at most one of these
    // searches matches.
    if (Element* e = b->find(item)) return element_property(*e, property);
    const TimerId id = b->find_timer(item);
    if (!id.valid()) return std::nullopt;
    // The timer closures capture the loop pointer and the timer id by value, not the registry.
    EventLoop* loop = loop_;
    if (property == "enabled")
        return bool_property([loop, id] { return loop->running(id); },
                             [loop, id](bool v) { loop->set_enabled(id, v); });
    if (property == "interval")
        return int_property([loop, id] { return loop->interval(id); },
                            [loop, id](int v) { loop->set_interval(id, v); });
    return std::nullopt;
}

// The Input's double is narrowed to float, and the closures hold a reference to v.
Binding bind_float(float& v) {
    return {[&v] { return Value::of_number(v); },
            [&v](const Input& in) {
                if (auto e = need_number(in); !e.empty()) return e;
                v = static_cast<float>(*in.number);
                return std::string();
            }};
}

Binding bind_int(int& v) {
    return int_property([&v] { return v; }, [&v](int x) { v = x; });
}

Binding bind_text(std::string& v) {
    return text_property([&v] { return v; }, [&v](const std::string& x) { v = x; });
}

Binding bind_bool(bool& v) {
    return bool_property([&v] { return v; }, [&v](bool x) { v = x; });
}

// Words are matched exactly, case included. The yes and no pointers are kept rather than copied,
// so they must outlive the binding.
Binding bind_flag(bool& v, const char* yes, const char* no) {
    return {[&v, yes, no] { return Value::of_text(v ? yes : no); },
            [&v, yes, no](const Input& in) {
                if (in.text == yes) {
                    v = true;
                } else if (in.text == no) {
                    v = false;
                } else {
                    return std::string(yes) + " or " + no + " is needed, not " + in.text;
                }
                return std::string();
            }};
}

} // namespace lodestone
