// The feature board's input: presses on its buttons and its key map. A key acts as a press
// of its button, and only while that button is enabled.
#pragma once

#include <functional>
#include <vector>

#include "core/board_input.hpp"

namespace lodestone {

class Machine;
class Element;

class FeatureKeys : public BoardInput {
  public:
    explicit FeatureKeys(Machine& m);
    void press(Element& element) override;
    void key(int code) override;

    // The press action of a button; the subjects that own a button add theirs.
    void on_press(Element& button, std::function<void()> action);

  private:
    // A press of the button when it is enabled and shown, as a click on screen would be.
    bool press_if_offered(Element& button);

    Machine& m_;
    struct Action {
        Element* button;
        std::function<void()> action;
    };
    std::vector<Action> actions_;
    struct Key {
        int code;
        std::vector<Element*> buttons; // tried in order
        bool all;                      // every offered one acts; otherwise the first
    };
    std::vector<Key> keys_;
};

} // namespace lodestone
