// The seven reel symbols, each drawn to fill a box.
#pragma once

#include <QPainter>
#include <QRectF>

namespace lodestone::art {

enum class Symbol { Cherry, Bell, Pound, BlueSeven, RedSeven, Bar, Melon };

// Draws the symbol inside the box (the symbol keeps its own proportions within it).
void draw_symbol(QPainter& p, Symbol symbol, const QRectF& box);

// The main colours of a symbol, used for the streaks of a spinning reel.
QColor symbol_colour(Symbol symbol);

// The trail mark "+n" drawn beside a symbol that moves the number trail.
void draw_trail_mark(QPainter& p, QPointF centre, double radius, int steps);

} // namespace lodestone::art
