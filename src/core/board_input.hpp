// What a board does with the player's input, and which handlers each board has.
#pragma once

#include <map>

namespace lodestone {

class Board;
class Element;

// Each board's rules implement the input they take; the rest is ignored.
class BoardInput {
  public:
    virtual ~BoardInput() = default;
    virtual void press(Element&) {}
    virtual void key(int) {}
    virtual void activated() {}
    virtual void deactivated() {}
    virtual void close_request() {}
    virtual void text_changed(Element&) {}
};

// The input handlers of every board, by board.
class BoardInputs {
  public:
    void set(const Board& board, BoardInput* input) { inputs_[&board] = input; }
    BoardInput* of(const Board& board) const {
        const auto it = inputs_.find(&board);
        return it == inputs_.end() ? nullptr : it->second;
    }

  private:
    std::map<const Board*, BoardInput*> inputs_;
};

} // namespace lodestone
