#include "desktop/virtual_keys.hpp"

#include <array>

namespace lodestone::desktop {
namespace {

struct KeyRow {
    int qt_key;
    int code;
};

// Keys outside the letter, digit and function-key runs.
// clang-format off
constexpr std::array<KeyRow, 35> key_table{{
    {Qt::Key_Backspace,    8},   // backspace
    {Qt::Key_Tab,          9},   // tab
    {Qt::Key_Return,       13},  // enter
    {Qt::Key_Enter,        13},  // enter on the numeric pad
    {Qt::Key_Shift,        16},  // shift
    {Qt::Key_Control,      17},  // control
    {Qt::Key_Alt,          18},  // alt
    {Qt::Key_Pause,        19},  // pause
    {Qt::Key_CapsLock,     20},  // caps lock
    {Qt::Key_Escape,       27},  // escape
    {Qt::Key_Space,        32},  // space
    {Qt::Key_PageUp,       33},  // page up
    {Qt::Key_PageDown,     34},  // page down
    {Qt::Key_End,          35},  // end
    {Qt::Key_Home,         36},  // home
    {Qt::Key_Left,         37},  // left arrow
    {Qt::Key_Up,           38},  // up arrow
    {Qt::Key_Right,        39},  // right arrow
    {Qt::Key_Down,         40},  // down arrow
    {Qt::Key_Insert,       45},  // insert
    {Qt::Key_Delete,       46},  // delete
    {Qt::Key_Semicolon,    186}, // ; and :
    {Qt::Key_Equal,        187}, // = and +
    {Qt::Key_Comma,        188}, // , and <
    {Qt::Key_Minus,        189}, // - and _
    {Qt::Key_Period,       190}, // . and >
    {Qt::Key_Slash,        191}, // / and ?
    {Qt::Key_QuoteLeft,    192}, // ` : the key left of 1 (US and UK layouts alike)
    {Qt::Key_AsciiTilde,   192}, // ~ : the same key shifted on US layouts
    {Qt::Key_BracketLeft,  219}, // [ and {
    {Qt::Key_Backslash,    220}, // \ and |
    {Qt::Key_BracketRight, 221}, // ] and }
    {Qt::Key_Apostrophe,   222}, // ' and "
    {Qt::Key_notsign,      223}, // ¬ : the key left of 1 shifted on UK layouts
    {Qt::Key_brokenbar,    223}, // ¦ : the same key with AltGr on UK layouts
}};

// The numeric pad's keys other than its digits.
constexpr std::array<KeyRow, 5> keypad_table{{
    {Qt::Key_Asterisk, 106}, // *
    {Qt::Key_Plus,     107}, // +
    {Qt::Key_Minus,    109}, // -
    {Qt::Key_Period,   110}, // decimal point
    {Qt::Key_Slash,    111}, // /
}};
// clang-format on

} // namespace

int virtual_key(int qt_key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return (keypad ? 96 : 48) + (qt_key - Qt::Key_0);
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 65 + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 112 + (qt_key - Qt::Key_F1);
    if (keypad)
        for (const KeyRow& row : keypad_table)
            if (row.qt_key == qt_key) return row.code;
    for (const KeyRow& row : key_table)
        if (row.qt_key == qt_key) return row.code;
    return 0;
}

} // namespace lodestone::desktop
