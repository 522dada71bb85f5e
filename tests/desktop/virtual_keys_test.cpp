/*
 * Checks that virtual_key maps a Qt key and its modifiers to the board's key code, with the keypad
 * modifier choosing separate codes for digits and a few signs, and 0 for keys with no code.
 */
#include <gtest/gtest.h>

#include "desktop/virtual_keys.hpp"

using lodestone::desktop::virtual_key;

namespace {

struct KeyCase {
    int qt_key;
    bool keypad;
    int code;
};

// The keys the boards' key maps use, and a few the machine has no code for.
const KeyCase key_cases[] = {
    {Qt::Key_Space, false, 32},      {Qt::Key_0, false, 48},        {Qt::Key_3, false, 51},
    {Qt::Key_9, false, 57},          {Qt::Key_0, true, 96},         {Qt::Key_1, true, 97},
    {Qt::Key_9, true, 105},          {Qt::Key_A, false, 65},        {Qt::Key_C, false, 67},
    {Qt::Key_Z, false, 90},          {Qt::Key_F1, false, 112},      {Qt::Key_F12, false, 123},
    {Qt::Key_QuoteLeft, false, 192}, {Qt::Key_notsign, false, 223}, {Qt::Key_Return, false, 13},
    {Qt::Key_Enter, true, 13},       {Qt::Key_Escape, false, 27},   {Qt::Key_Minus, false, 189},
    {Qt::Key_Minus, true, 109},      {Qt::Key_Period, true, 110},   {Qt::Key_Exclam, false, 0},
    {Qt::Key_MediaPlay, false, 0},
};

} // namespace

// The keypad flag matters: Key_0 gives 48 plain but 96 on the keypad, and Key_Minus gives 189
// against 109.
TEST(VirtualKeys, QtKeysBecomeTheBoardsKeyCodes) {
    for (const KeyCase& k : key_cases) {
        const Qt::KeyboardModifiers mods = k.keypad ? Qt::KeypadModifier : Qt::NoModifier;
        EXPECT_EQ(virtual_key(k.qt_key, mods), k.code) << "Qt key " << k.qt_key;
    }
}

// A shifted C still gives 67, the code of an unshifted C.
TEST(VirtualKeys, ShiftDoesNotChangeALettersCode) {
    EXPECT_EQ(virtual_key(Qt::Key_C, Qt::ShiftModifier), 67);
}
