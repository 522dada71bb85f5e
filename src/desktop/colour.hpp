// The machine's colours are &HBBGGRR values: red in the low byte, blue in the high byte.
#pragma once

#include <QColor>

#include "core/surface.hpp"

namespace lodestone::desktop {

inline QColor to_qcolor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

} // namespace lodestone::desktop
