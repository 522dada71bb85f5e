// The machine's message boxes on the desktop: its title, text, icon and buttons, at least
// as wide as the window manager needs to show the whole title above them.
#pragma once

#include <QMessageBox>
#include <QString>

namespace lodestone::desktop {

// The width a box's window needs so that its title bar shows the whole title beside the
// frame's own icon and buttons.
int title_bar_width(const QString& title);

// Widens the box (never narrows it) to the title bar's width.
void make_room_for_title(QMessageBox& box);

} // namespace lodestone::desktop
