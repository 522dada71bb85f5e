// A board of the machine as one module: its window built from its layout table, known to
// the registry by its name with its variables, and the handlers of its input. The rules of
// a board look their elements and timers up here once, in their constructors, so a name
// missing from the layout fails at start-up and never in play.
#pragma once

#include "core/board_input.hpp"
#include "core/event_loop.hpp"
#include "core/fields.hpp"
#include "core/layout.hpp"
#include "core/registry.hpp"
#include "core/surface.hpp"

namespace lodestone {

// What a board module needs from the machine it belongs to.
struct BoardHost {
    EventLoop& loop;
    Registry& registry;
    BoardInputs& inputs;
};

class BoardModule {
  public:
    BoardModule(const BoardHost& host, const Layout& layout)
        : surface(layout.window, layout.elements, layout.timers, host.loop), host_(host) {
        host_.registry.add_board(surface);
    }
    BoardModule(const BoardModule&) = delete;
    BoardModule& operator=(const BoardModule&) = delete;
    virtual ~BoardModule() = default;

    Board surface;

    // Both throw on a name the layout does not have.
    Element& element(const std::string& name) { return surface.element(name); }
    TimerId timer(const std::string& name) const { return surface.timer(name); }

  protected:
    // The board's input goes to these handlers.
    void take_input(BoardInput& input) { host_.inputs.set(surface, &input); }
    // The board's variables, by the names their for_each gives them.
    template <class Fields> void add_variables(Fields& fields) {
        register_board_fields(host_.registry, surface, fields);
    }
    EventLoop& loop() { return host_.loop; }

  private:
    BoardHost host_;
};

} // namespace lodestone
