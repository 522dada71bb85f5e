#include "desktop/led_display.hpp"

#include <QPainter>
#include <algorithm>

#include "desktop/led_font.hpp"

namespace lodestone::desktop {
namespace {

// An unlit dot: the active colour turned down until it only just shows on black.
QColor faint(const QColor& c, double level) {
    return QColor::fromRgbF(static_cast<float>(c.redF() * level),
                            static_cast<float>(c.greenF() * level),
                            static_cast<float>(c.blueF() * level));
}

} // namespace

LedDisplay::LedDisplay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Presses go to the board beneath, which decides what was pressed.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LedDisplay::set_look(const LedLook& look) {
    if (look.text == look_.text && look.colour == look_.colour && look.inverted == look_.inverted)
        return;
    look_ = look;
    update();
}

int LedDisplay::cell_count(const QString& text) {
    return std::max(min_cells, static_cast<int>(text.toUcs4().size()));
}

void LedDisplay::paint(QPainter& painter, const QRect& area, const LedLook& look) {
    const std::u32string text = look.text.toStdU32String();
    const int cells = cell_count(look.text);
    QColor panel = Qt::black, lit = look.colour, unlit = faint(look.colour, 0.16);
    if (look.inverted) {
        panel = faint(look.colour, 0.85);
        lit = Qt::black;
        unlit = faint(look.colour, 0.6);
    }
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, panel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    // Each cell is five dot columns and one column of gap; the seven dot rows stand in
    // the middle with a row's height of margin above and below.
    const double cell_w = static_cast<double>(area.width()) / cells;
    const double pitch_x = cell_w / (glyph_columns + 1);
    const double pitch_y = static_cast<double>(area.height()) / (glyph_rows + 2);
    const double dot_w = std::max(1.0, pitch_x * 0.8);
    const double dot_h = std::max(1.0, pitch_y * 0.8);
    const double top = area.top() + pitch_y;
    for (int cell = 0; cell < cells; ++cell) {
        const char32_t c = cell < static_cast<int>(text.size()) ? text[cell] : U' ';
        const Glyph& glyph = led_glyph(c);
        const double left = area.left() + cell * cell_w + pitch_x * 0.5;
        for (int row = 0; row < glyph_rows; ++row) {
            for (int column = 0; column < glyph_columns; ++column) {
                painter.setBrush(dot_lit(glyph, column, row) ? lit : unlit);
                painter.drawEllipse(
                    QRectF(left + column * pitch_x, top + row * pitch_y, dot_w, dot_h));
            }
        }
    }
    painter.restore();
}

void LedDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), look_);
}

} // namespace lodestone::desktop
