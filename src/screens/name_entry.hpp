// The name entry: a final bank that beats the tenth high score is congratulated, takes a
// name and goes into the table, whose window then finishes the shutdown.
#pragma once

#include <string>

#include "screens/screen_window.hpp"

namespace lodestone {

class HighScores;

class NameEntry : public ScreenWindow {
  public:
    NameEntry(Machine& m, HighScores& table);

    // Opened by the shutdown once it has set final_score.
    void open();

    void press(Element& element) override;
    void key(int code) override;
    void text_changed(Element& element) override;
    void activated() override;
    void close_request() override;

    // Window variables.
    std::string newname; // the name as it goes into the table
    int flashphase = 0;  // the submit picture's flash: 1 or 2
    template <class F> void for_each(F&& f) {
        f("newname", newname);
        f("flashphase", flashphase);
    }

  private:
    void flash();
    void enter_score();
    void submit();

    HighScores& table_;
    Element& label3_;
    Element& text1_;
    Element& image1_;
};

} // namespace lodestone
