// The statistics screen: money in and out, the payout percentage against its 80% target,
// the coin stores and the last win, refreshed ten times a second, with the reset of the
// machine statistics. It closes as soon as it loses the focus.
#pragma once

#include <string>

#include "screens/screen_window.hpp"

namespace lodestone {

class Statistics : public ScreenWindow {
  public:
    explicit Statistics(Machine& m);

    void open();

    void press(Element& element) override;
    void deactivated() override { close(); }

  private:
    void refresh();
    void flash_buttons();

    Element& moneyin_;
    Element& moneyout_;
    Element& pcent_;
    Element& text1_; // last win
    Element& text2_; // hopper
    Element& text3_; // cashbox
    Element& text6_; // streak
    Element& text5_; // drift
    Element& difference_;
    Element& back_;  // Picture1
    Element& reset_; // Picture2
};

// A number as the screen writes it: up to seven significant digits, no trailing zeros
// (80, 7.5, 83.33333).
std::string plain_number(float value);

} // namespace lodestone
