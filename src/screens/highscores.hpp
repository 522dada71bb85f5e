// The high-score window: the ten best final banks with their names. Opened from the menu
// to view or clear the table, and by the name entry at shutdown, when the new entry takes
// its place and flashes and the exit button ends the program.
#pragma once

#include <array>
#include <string>

#include "screens/screen_window.hpp"

namespace lodestone {

class HighScores : public ScreenWindow {
  public:
    explicit HighScores(Machine& m);

    // Opens the window: in the closing mode only exit is offered and the main board goes.
    void open();
    // Moves the tenth entry up past every smaller value (never past an equal one) and
    // returns the row where it comes to rest.
    int move_tenth_up();

    void press(Element& element) override;
    void close_request() override;

    // Window variables.
    int newrow = 0;      // the row that flashes
    int rowphase = 0;    // the row flash: 1 or 2
    int buttonphase = 0; // the button flash: 1 or 2
    template <class F> void for_each(F&& f) {
        f("newrow", newrow);
        f("rowphase", rowphase);
        f("buttonphase", buttonphase);
    }

  private:
    void show_table();
    void flash_row();
    void flash_buttons();
    void reset();
    void leave();

    std::array<Element*, 11> rows_{}; // one..ten (index 0 unused)
    Element& reset_button_;
    Element& exit_button_;
    Element& back_button_;
    TimerId flashscore_;
    TimerId timer1_;
};

// A name as the table holds it: right-aligned in 15 characters; a longer one stays whole.
std::string table_name(std::string name);

} // namespace lodestone
