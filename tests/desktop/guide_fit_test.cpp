// The texts of the keyboard guide and the about box fit their boxes and buttons with a
// margin to spare, in the fonts the layouts ask for.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <string>

#include "desktop/board_view.hpp"
#include "screens/screens_layout.hpp"

using namespace lodestone;

TEST(GuideFit, EveryKeyboardGuideTextFitsItsBoxOnOneLine) {
    constexpr int margins = 2 * 5; // the label's own margin each side
    int checked = 0;
    for (const ElementDesign& e : keyboard_layout().elements) {
        if (e.kind != ElementKind::label || std::string(e.name) == "heading") continue;
        const QFont font = desktop::element_font(e.font, QFont());
        const int text = QFontMetrics(font).horizontalAdvance(QString::fromUtf8(e.caption));
        EXPECT_LE(text + margins, e.width) << e.name << " \"" << e.caption << "\"";
        ++checked;
    }
    EXPECT_EQ(checked, 30); // fourteen actions and keys, and Insert Coin
}

TEST(GuideFit, TheAboutBoxButtonsHoldTheirWordsWithTheirMargins) {
    for (const ElementDesign& e : about_layout().elements) {
        if (e.kind != ElementKind::pushbutton) continue;
        QPushButton button(QString::fromUtf8(e.caption));
        button.setFont(desktop::element_font(e.font, button.font()));
        EXPECT_LE(button.sizeHint().width(), e.width) << e.name;
    }
}
