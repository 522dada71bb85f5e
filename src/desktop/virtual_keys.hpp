// The machine's boards know keys by their virtual key codes (space 32, '0'..'9' 48..57,
// 'A'..'Z' 65..90, the numeric pad's digits 96..105, F1 112, ...). This turns a Qt key
// into that code.
#pragma once

#include <Qt>

namespace lodestone::desktop {

// 0 for a key the machine has no code for.
int virtual_key(int qt_key, Qt::KeyboardModifiers modifiers);

} // namespace lodestone::desktop
