#include "desktop/led_display.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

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

namespace {

struct Colours {
    QColor panel, lit, unlit;
};

Colours colours_of(const LedLook& look) {
    if (look.inverted) return {faint(look.colour, 0.85), Qt::black, faint(look.colour, 0.6)};
    return {Qt::black, look.colour, faint(look.colour, 0.16)};
}

double cell_width(const QRect& area, int cells) {
    return static_cast<double>(area.width()) / cells;
}

// The dots of one character cell, on the panel already there.
void paint_cell(QPainter& painter, const QRect& area, int cells, int cell, char32_t c,
                const Colours& colours) {
    // Each cell is five dot columns and one column of gap; the seven dot rows stand in
    // the middle with a row's height of margin above and below.
    const double cell_w = cell_width(area, cells);
    const double pitch_x = cell_w / (glyph_columns + 1);
    const double pitch_y = static_cast<double>(area.height()) / (glyph_rows + 2);
    const double dot_w = std::max(1.0, pitch_x * 0.8);
    const double dot_h = std::max(1.0, pitch_y * 0.8);
    const double top = area.top() + pitch_y;
    const Glyph& glyph = led_glyph(c);
    const double left = area.left() + cell * cell_w + pitch_x * 0.5;
    for (int row = 0; row < glyph_rows; ++row) {
        for (int column = 0; column < glyph_columns; ++column) {
            painter.setBrush(dot_lit(glyph, column, row) ? colours.lit : colours.unlit);
            painter.drawEllipse(QRectF(left + column * pitch_x, top + row * pitch_y, dot_w, dot_h));
        }
    }
}

char32_t character_at(const std::u32string& text, int cell) {
    return cell < static_cast<int>(text.size()) ? text[cell] : U' ';
}

} // namespace

void LedDisplay::paint(QPainter& painter, const QRect& area, const LedLook& look) {
    const std::u32string text = look.text.toStdU32String();
    const int cells = cell_count(look.text);
    const Colours colours = colours_of(look);
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, colours.panel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int cell = 0; cell < cells; ++cell)
        paint_cell(painter, area, cells, cell, character_at(text, cell), colours);
    painter.restore();
}

void LedDisplay::paintEvent(QPaintEvent*) {
    // The same as paint(), from pictures of each cell kept from earlier paints: a cell is
    // drawn dot by dot only the first time it shows that character at this look and size.
    constexpr std::size_t most_kept = 4096;
    const QRect area = rect();
    const std::u32string text = look_.text.toStdU32String();
    const int cells = cell_count(look_.text);
    const Colours colours = colours_of(look_);
    const qreal dpr = devicePixelRatioF();
    if (kept_for_ != std::tuple(look_.colour.rgba(), look_.inverted, area.size(), cells, dpr) ||
        kept_.size() > most_kept) {
        kept_.clear();
        kept_for_ = std::tuple(look_.colour.rgba(), look_.inverted, area.size(), cells, dpr);
    }
    QPainter painter(this);
    painter.fillRect(area, colours.panel);
    const double cell_w = cell_width(area, cells);
    for (int cell = 0; cell < cells; ++cell) {
        const char32_t c = character_at(text, cell);
        // Whole pixels around the cell; the gap at its edges is bare panel, so
        // neighbouring pictures overlap only where both show the panel.
        const int x0 = static_cast<int>(std::floor(area.left() + cell * cell_w));
        const int x1 = static_cast<int>(std::ceil(area.left() + (cell + 1) * cell_w));
        auto [at, made] = kept_.try_emplace({cell, c});
        if (made) {
            at->second = QImage(QSize(x1 - x0, area.height()) * dpr, QImage::Format_RGB32);
            at->second.setDevicePixelRatio(dpr);
            at->second.fill(colours.panel);
            QPainter cell_painter(&at->second);
            cell_painter.translate(-x0, -area.top());
            cell_painter.setRenderHint(QPainter::Antialiasing, true);
            cell_painter.setPen(Qt::NoPen);
            paint_cell(cell_painter, area, cells, cell, c, colours);
        }
        painter.drawImage(QPoint(x0, area.top()), at->second);
    }
}

} // namespace lodestone::desktop
