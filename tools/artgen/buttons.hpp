// Push buttons of the boards and screens, each with a lit (glowing) and a dark picture.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QStringList>

namespace lodestone::art {

enum class Arrow { None, Up, Down };

struct ButtonLook {
    QColor face;       // colour of the lamp behind the button's plastic
    QStringList words; // the words printed on it, one line each
    Arrow arrow = Arrow::None;
    bool round = false; // round push button instead of a rounded square
};

void draw_button(QPainter& p, QSize size, const ButtonLook& look, bool lit);

} // namespace lodestone::art
