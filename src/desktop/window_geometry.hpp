// The frame and size of a board's window. The window sizes of the layout tables are
// outer sizes from another desktop's frames, so the client area is sized from what it
// shows instead: wide and tall enough that every element and the background picture
// show in full.
#pragma once

#include <QSize>
#include <Qt>

#include "core/surface.hpp"

namespace lodestone::desktop {

// The margin a window with no background picture keeps right of and below its elements.
constexpr int dialog_margin = 8;

// The client area (below any menu bar): the far right and bottom edges of the board's
// elements and of its background picture (background: its size, invalid for none), with
// the dialog margin where the design has no background picture. A board with nothing to
// measure takes its design size, and so does a frameless one where that is larger.
QSize client_size(const Board& board, QSize background);

// Fixed frame without a maximise button; a minimise button and close box only where the
// design has them; frameless windows are splash screens; windows outside the taskbar are
// tool windows.
Qt::WindowFlags window_flags(const WindowDesign& design);

} // namespace lodestone::desktop
