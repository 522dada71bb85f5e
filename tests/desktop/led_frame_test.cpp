// The LED frame picture prints BANK, WIN and CREDIT over the cells where the money line and
// the win line put those figures on the main board's LED line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "artgen/led_cells.hpp"
#include "core/money.hpp"
#include "desktop/led_display.hpp"
#include "mainboard/main_board.hpp"

using namespace lodestone;
namespace led = lodestone::art::led;

namespace {

const ElementDesign& element(const char* name) {
    for (const ElementDesign& e : main_layout().elements)
        if (std::string(e.name) == name) return e;
    throw std::logic_error(name);
}

} // namespace

TEST(LedFrame, TheFrameKnowsWhereTheLedLineStands) {
    const ElementDesign& frame = element("Image1");
    const ElementDesign& line = element("displayline");
    EXPECT_STREQ(frame.picture, "ledframe");
    EXPECT_EQ(line.left - frame.left, led::left);
    EXPECT_EQ(line.width, led::width);
    // The money line is short of the LED line's least cells, which therefore set the width.
    EXPECT_EQ(desktop::LedDisplay::min_cells, led::cells);
    EXPECT_LE(text_length(money_line(999.99f, 999.99f)), led::cells);
}

TEST(LedFrame, TheBankAndTheCreditsStandUnderTheirLabels) {
    for (const auto& [bank, credits] : {std::pair{0.0f, 5.0f}, std::pair{12.4f, 0.25f},
                                        std::pair{150.0f, 20.0f}, std::pair{0.6f, 123.45f}}) {
        const std::string line = money_line(bank, credits);
        const std::string b = format_fixed(bank), c = format_fixed(credits);
        EXPECT_EQ(line.find(b), static_cast<std::size_t>(led::bank_first)) << line;
        EXPECT_EQ(line.rfind(c) + c.size(), static_cast<std::size_t>(led::credits_end)) << line;
        const std::string paid = win_line(bank, 3.0f, credits);
        EXPECT_EQ(paid.find(b), static_cast<std::size_t>(led::bank_first)) << paid;
        EXPECT_EQ(paid.rfind(c) + c.size(), static_cast<std::size_t>(led::credits_end)) << paid;
    }
}

TEST(LedFrame, AWinStandsUnderWinWithinHalfACell) {
    // Figures of one length each, from 0.60 to 100.00: the win is centred on the line.
    for (const float amount : {0.6f, 3.0f, 15.0f, 100.0f}) {
        const std::string line = win_line(amount, amount, amount);
        const std::string w = format_fixed(amount);
        const std::size_t first = line.find(w, led::bank_first + w.size());
        ASSERT_NE(first, std::string::npos) << line;
        const double centre = static_cast<double>(first) + w.size() / 2.0;
        EXPECT_LE(std::abs(centre - led::win_centre), 0.5) << line;
    }
}
