// The seven reel symbols, each drawn to fill a box.
#pragma once

#include <QPainter>
#include <QRectF>

namespace art {

enum class Symbol { Cherry, Bell, Pound, BlueSeven, RedSeven, Bar, Melon };

// Draws the symbol inside the box (the symbol keeps its own proportions within it).
void drawSymbol(QPainter& p, Symbol symbol, const QRectF& box);

// The main colours of a symbol, used for the streaks of a spinning reel.
QColor symbolColour(Symbol symbol);

// The trail mark "+n" drawn beside a symbol that moves the number trail.
void drawTrailMark(QPainter& p, QPointF centre, double radius, int steps);

} // namespace art
