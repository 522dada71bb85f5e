/*
 * Implements the shared drawing helpers: the bold face, colour blending, text turned into centred
 * paths, fonts shrunk until text fits, and painting of outlined text, gloss, chrome rings, bulbs,
 * stars, glows and sunbursts. Text goes from outlined_lines through fitted_font, which sizes each
 * line, and centred_text, which places it, into outlined_text, which strokes one path and then
 * fills it. Every helper that sets the pen, brush or clip saves the painter first and restores it
 * afterwards, so the caller's state comes back unchanged.
 */
#include "paint.hpp"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

namespace lodestone::art {

QFont bold_font(double pixel_size, bool condensed) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // setBold alone gives the Bold weight; setWeight comes after it so the heavier Black weight
    // wins.
    f.setWeight(QFont::Black);
    if (condensed) f.setStretch(QFont::Condensed);
    // The size is rounded and kept at least 1, so 0.3 becomes 1 and never an invalid zero pixel
    // size.
    f.setPixelSize(qMax(1, qRound(pixel_size)));
    return f;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // t is not clamped, so values outside 0..1 extrapolate rather than stop at a or b.
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                            float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

QColor with_alpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QPainterPath centred_text(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QFontMetricsF fm(font);
    // The ink box, not the advance width, is used, so side bearings do not shift the text off
    // centre.
    const QRectF ink = path.boundingRect();
    // Centre the ink horizontally; vertically centre the cap height on the point so that
    // words with and without descenders sit on the same line.
    const double cap_top = -fm.capHeight();
    // addText puts the baseline at y 0 and the cap tops at -capHeight, so this puts the baseline
    // half a cap height below the centre; with cap height 10 and centre y 50, the capitals span y
    // 45..55.
    path.translate(centre.x() - ink.center().x(), centre.y() - cap_top / 2.0);
    return path;
}

QFont fitted_font(const QString& text, double max_width, double max_height, bool condensed) {
    // Starts at 1.3 times the height limit because cap height is well below the pixel size, then
    // steps down by 0.5; a limit of 10 tries 13, 12.5 and so on.
    double size = max_height * 1.3;
    for (; size > 6; size -= 0.5) {
        const QFont f = bold_font(size, condensed);
        QPainterPath path;
        path.addText(0, 0, f, text);
        const QRectF ink = path.boundingRect();
        // Only the width and the cap height are checked, so descenders may hang below max_height.
        if (ink.width() <= max_width && QFontMetricsF(f).capHeight() <= max_height) return f;
    }
    // When nothing fits before the loop ends, or the start is already 6 or less, this returns a
    // font of about 6 px whether or not it fits.
    return bold_font(size, condensed);
}

void outlined_text(QPainter& p, const QString& text, const QFont& font, QPointF centre,
                   const QBrush& fill, const QColor& outline, double outline_width) {
    const QPainterPath path = centred_text(text, font, centre);
    p.save();
    if (outline_width > 0) {
        // The stroke is centred on the outline, so half of it lies inside the glyphs; doubling the
        // width leaves outline_width showing outside.
        p.setPen(QPen(outline, outline_width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The fill is painted after the stroke so that it covers the inner half of the stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void outlined_lines(QPainter& p, const QStringList& lines, const QRectF& box, const QBrush& fill,
                    const QColor& outline, double outline_width, bool condensed, bool uniform) {
    if (lines.isEmpty()) return;
    const double n = lines.size();
    const double gap_ratio = 0.45; // gap between lines, as a share of the cap height
    // The height left after the outline at top and bottom is shared by n cap heights plus n-1 gaps
    // of 0.45 cap each: a box 40 high with outline 2.5 gives 35 for one line and about 14.3 each
    // for two.
    const double cap_limit = (box.height() - 2 * outline_width) / (n + (n - 1) * gap_ratio);
    QList<QFont> fonts;
    for (const QString& line : lines)
        fonts.append(fitted_font(line, box.width() - 2 * outline_width, cap_limit, condensed));
    // Every line takes the smallest pixel size, the one the hardest line needed.
    if (uniform) {
        QFont smallest = fonts.first();
        for (const QFont& f : fonts)
            if (f.pixelSize() < smallest.pixelSize()) smallest = f;
        for (QFont& f : fonts)
            f = smallest;
    }
    QList<double> caps;
    double block = 0;
    for (const QFont& f : fonts) {
        caps.append(QFontMetricsF(f).capHeight());
        block += caps.last();
    }
    // The gap comes from the average cap height actually reached, not from cap_limit, so a smaller
    // block is still centred in the box.
    const double gap = block / n * gap_ratio;
    block += gap * (n - 1);
    double y = box.center().y() - block / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // y + caps[i] / 2 is the middle of this line's capitals, which is the point centred_text
        // centres on.
        outlined_text(p, lines[i], fonts[i], QPointF(box.center().x(), y + caps[i] / 2), fill,
                      outline, outline_width);
        y += caps[i] + gap;
    }
}

void gloss(QPainter& p, const QRectF& face, double radius, int alpha) {
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(face, radius, radius);
    p.setClipPath(clip, Qt::IntersectClip);
    // The ellipse starts 0.55 face heights above the top and is one face high, so its lower edge
    // lies 0.45 down the face; the clip trims it to the rounded face.
    const QRectF sheen(face.left() - face.width() * 0.15, face.top() - face.height() * 0.55,
                       face.width() * 1.3, face.height() * 1.0);
    QLinearGradient g(sheen.topLeft(), sheen.bottomLeft());
    g.setColorAt(0.5, QColor(255, 255, 255, alpha));
    // Above the gradient's midpoint the colour stays at full alpha; it fades to a sixth of alpha
    // at the bottom of the ellipse.
    g.setColorAt(1.0, QColor(255, 255, 255, alpha / 6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(sheen);
    p.restore();
}

void chrome_frame(QPainter& p, const QRectF& outer, double radius, double width) {
    p.save();
    QPainterPath ring;
    ring.addRoundedRect(outer, radius, radius);
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    QPainterPath hole;
    // The inner radius shrinks by the width, but not below 0, so the ring keeps an even thickness
    // round the corners.
    hole.addRoundedRect(inner, qMax(0.0, radius - width), qMax(0.0, radius - width));
    ring = ring.subtracted(hole);
    QLinearGradient g(outer.topLeft(), outer.bottomLeft());
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.25, QColor(200, 204, 214));
    g.setColorAt(0.5, QColor(110, 114, 126));
    g.setColorAt(0.55, QColor(170, 174, 186));
    g.setColorAt(0.85, QColor(236, 238, 244));
    g.setColorAt(1.0, QColor(120, 122, 130));
    // The one-pixel dark pen outlines both edges of the ring.
    p.setPen(QPen(QColor(40, 40, 48), 1));
    p.setBrush(g);
    p.drawPath(ring);
    p.restore();
}

void bulb(QPainter& p, QPointF centre, double radius, const QColor& colour, bool lit) {
    p.save();
    p.setPen(Qt::NoPen);
    if (lit) {
        // The halo is 2.2 times the bulb radius and is painted first, so the bulb covers its
        // middle.
        glow(p, centre, radius * 2.2, colour, 150);
        // The gradient centre is shifted up and left by 0.3 radius to put the highlight there.
        QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.35, colour.lighter(150));
        g.setColorAt(1.0, colour);
        p.setBrush(g);
    } else {
        QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
        g.setColorAt(0.0, mix(colour, Qt::white, 0.2).darker(250));
        g.setColorAt(1.0, colour.darker(450));
        p.setBrush(g);
    }
    // The rim is 15% of the radius but at least 0.8: a radius of 3 gives 0.8, not 0.45.
    p.setPen(QPen(QColor(0, 0, 0, 160), qMax(0.8, radius * 0.15)));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double turn) {
    QPainterPath path;
    // The path has 2 × points vertices, alternating outer and inner radii a half-point step (π /
    // points) apart; the -π/2 puts the first outer tip straight up, and turn rotates the star in
    // radians.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = turn + M_PI * i / points - M_PI / 2;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& colour, int alpha) {
    p.save();
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, with_alpha(colour, alpha));
    // The glow falls to a third of alpha at half the radius and to nothing at the edge.
    g.setColorAt(0.5, with_alpha(colour, alpha / 3));
    g.setColorAt(1.0, with_alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void sunburst(QPainter& p, const QRectF& box, QPointF centre, int rays, const QColor& a,
              const QColor& b) {
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // Rays run 1.5 times the box diagonal out from the centre, and the clip trims them to the box.
    const double reach = std::hypot(box.width(), box.height()) * 1.5;
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * M_PI * i / rays;
        const double a1 = 2 * M_PI * (i + 1) / rays;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(reach * std::cos(a0), reach * std::sin(a0)));
        ray.lineTo(centre + QPointF(reach * std::cos(a1), reach * std::sin(a1)));
        ray.closeSubpath();
        // Even wedges get a and odd ones get b; with an odd ray count, the last wedge and the
        // first are both a.
        p.setBrush(i % 2 == 0 ? a : b);
        p.drawPath(ray);
    }
    p.restore();
}

} // namespace lodestone::art
