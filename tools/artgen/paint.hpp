// Drawing helpers shared by every picture of the image library: fonts, colour mixing,
// outlined text, glossy faces, lamps and stars.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace lodestone::art {

// The bold sans face every picture uses; condensed for long words in small lamps.
QFont bold_font(double pixel_size, bool condensed = false);

// t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);
QColor with_alpha(QColor c, int alpha);

// The outline of a text, centred on a point (horizontally and on the cap height).
QPainterPath centred_text(const QString& text, const QFont& font, QPointF centre);

// A font size that makes the text fit the width and height (largest first).
QFont fitted_font(const QString& text, double max_width, double max_height, bool condensed = false);

// Text drawn the fruit-machine way: a dark outline, then the fill.
void outlined_text(QPainter& p, const QString& text, const QFont& font, QPointF centre,
                   const QBrush& fill, const QColor& outline, double outline_width);

// Several lines of outlined text, fitted into the box and centred as a block; uniform lines
// share one size, otherwise each line is as large as it fits.
void outlined_lines(QPainter& p, const QStringList& lines, const QRectF& box, const QBrush& fill,
                    const QColor& outline, double outline_width, bool condensed = false,
                    bool uniform = true);

// A white sheen over the upper part of a rounded face.
void gloss(QPainter& p, const QRectF& face, double radius, int alpha);

// A polished metal frame (rounded rectangle ring) of the given width.
void chrome_frame(QPainter& p, const QRectF& outer, double radius, double width);

// A round lamp bulb, lit (bright with a halo) or unlit (dull glass).
void bulb(QPainter& p, QPointF centre, double radius, const QColor& colour, bool lit);

// A star of n points.
QPainterPath star(QPointF centre, double outer, double inner, int points, double turn = 0);

// A soft glow: a radial gradient of the colour fading out.
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour, int alpha);

// A diagonal sunburst of alternating rays round a centre, clipped to the box.
void sunburst(QPainter& p, const QRectF& box, QPointF centre, int rays, const QColor& a,
              const QColor& b);

} // namespace lodestone::art
