// The main board's input: presses on its elements, its key map, activation and the close
// box.
#pragma once

#include <vector>

#include "machine/machine.hpp"

namespace lodestone {

class MainInput : public BoardInput {
  public:
    explicit MainInput(Machine& m);
    void press(Element& element) override;
    void key(int code) override;
    void activated() override;
    void close_request() override;

  private:
    // A press on the element only when it is enabled, as a click on screen would be.
    void press_if_enabled(Element& element);
    Machine& m_;
    // The key map with its elements found: a key code and the element it presses.
    struct Key {
        int code;
        Element* element;
    };
    std::vector<Key> keys_;
};

} // namespace lodestone
