// The program's icon for the desktop's launcher: a little fruit machine cabinet.
#pragma once

#include <QImage>

namespace lodestone::art {

// The icon drawn at size x size pixels (the hicolor theme's sizes, 16 to 512).
QImage draw_icon(int size);

} // namespace lodestone::art
