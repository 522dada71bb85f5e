#include "desktop/message_box.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace lodestone::desktop {
namespace {

// Title bars draw their text in the desktop's font, often bold, between the window's icon
// on one side and up to three buttons on the other: room kept for those.
constexpr int frame_allowance = 160;

} // namespace

int title_bar_width(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + frame_allowance;
}

void make_room_for_title(QMessageBox& box) {
    // A message box sizes itself from its text alone, each time it shows; a spacer across
    // its whole width below everything else sets the least width it takes.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(title_bar_width(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace lodestone::desktop
