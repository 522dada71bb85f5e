/*
 * Draws the seven reel symbols as vector shapes, each built in a fixed 100 x 100 design square
 * from paths, gradients and the text helpers in paint.hpp. draw_symbol is the one entry for a
 * symbol: it maps the caller's box onto the design square, picks the symbol's function, and wraps
 * the call in save and restore. That wrapping matters because the symbol functions set pens,
 * brushes and clips and leave them set. symbol_colour gives one flat colour per symbol, and
 * draw_trail_mark draws a round "+n" badge in the caller's own coordinates.
 */
#include "symbols.hpp"

#include "paint.hpp"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace lodestone::art {
namespace {

// Every symbol is drawn in a 100 x 100 design square; the caller's box is mapped onto it.

void cherry_ball(QPainter& p, QPointF c, double r) {
    // The gradient's centre is moved up and left of the ball so the lightest stop sits in the
    // upper left. Its radius of 1.35 r reaches past the ball's far edge, so the lower right
    // darkens smoothly instead of meeting a hard ring.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.35);
    g.setColorAt(0.0, QColor(255, 170, 170));
    g.setColorAt(0.18, QColor(250, 60, 60));
    g.setColorAt(0.6, QColor(200, 8, 20));
    g.setColorAt(1.0, QColor(90, 0, 8));
    p.setPen(QPen(QColor(70, 0, 0), 2.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    // A small translucent white ellipse in the upper left, inside the ball, acts as the shine.
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QRectF(c.x() - r * 0.55, c.y() - r * 0.62, r * 0.38, r * 0.26));
}

// Drawing order is stalks, leaf, then the balls. The balls come last so they hide the stalk ends:
// the left stalk starts at y 56, while the left ball (centre y 72, radius 21) reaches up to y 51.
void cherry(QPainter& p) {
    const QPointF join(60, 12);
    // Stalks: from the top of each cherry curving up to the joint.
    QPainterPath stalks;
    stalks.moveTo(30, 56);
    stalks.cubicTo(32, 38, 44, 22, join.x(), join.y());
    stalks.moveTo(68, 60);
    stalks.cubicTo(66, 44, 62, 28, join.x(), join.y());
    p.setBrush(Qt::NoBrush);
    // Each stalk is stroked twice with the same path: first a 6.5-wide dark pen, then a 3.5-wide
    // light pen over it, which leaves a 1.5-wide dark edge on each side.
    p.setPen(QPen(QColor(30, 70, 10), 6.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalks);
    p.setPen(QPen(QColor(110, 190, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalks);

    // Leaf at the joint.
    QPainterPath leaf;
    leaf.moveTo(join);
    leaf.cubicTo(70, -2, 90, 2, 96, 10);
    leaf.cubicTo(88, 22, 70, 24, join.x(), join.y());
    QLinearGradient lg(QPointF(60, 4), QPointF(90, 20));
    lg.setColorAt(0, QColor(160, 230, 70));
    lg.setColorAt(1, QColor(30, 120, 20));
    p.setPen(QPen(QColor(20, 60, 10), 2));
    p.setBrush(lg);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(20, 80, 10), 1.4));
    // The leaf's vein, drawn over the filled leaf.
    p.drawLine(QPointF(62, 12), QPointF(92, 10));

    cherry_ball(p, QPointF(30, 72), 21);
    cherry_ball(p, QPointF(69, 76), 21);
}

void bell(QPainter& p) {
    QPainterPath body;
    // The outline runs from the crown down the left side, out to the flared lip at y 80, across,
    // and back up the right side. It mirrors about x = 50 in the same pen.
    body.moveTo(50, 12);
    body.cubicTo(30, 12, 24, 26, 24, 44);
    body.cubicTo(24, 60, 20, 70, 8, 80);
    body.lineTo(92, 80);
    body.cubicTo(80, 70, 76, 60, 76, 44);
    body.cubicTo(76, 26, 70, 12, 50, 12);
    body.closeSubpath();

    // A horizontal gradient across the full width of the bell. The bright stop at 0.38 sits left
    // of centre, which gives the metal a lit side.
    QLinearGradient gold(QPointF(8, 0), QPointF(92, 0));
    gold.setColorAt(0.0, QColor(120, 70, 0));
    gold.setColorAt(0.22, QColor(240, 180, 20));
    gold.setColorAt(0.38, QColor(255, 246, 180));
    gold.setColorAt(0.55, QColor(250, 200, 40));
    gold.setColorAt(0.85, QColor(190, 120, 0));
    gold.setColorAt(1.0, QColor(110, 60, 0));

    // Clapper first, so the bell's lip covers its top.
    QRadialGradient cg(QPointF(47, 86), 10);
    // The clapper (centre 50,88, radius 9) spans y 79 to 97, so the lip band drawn later at y 76
    // to 86 covers its upper part.
    cg.setColorAt(0, QColor(255, 240, 170));
    cg.setColorAt(1, QColor(150, 90, 0));
    p.setPen(QPen(QColor(80, 45, 0), 2));
    p.setBrush(cg);
    p.drawEllipse(QPointF(50, 88), 9, 9);

    p.setPen(QPen(QColor(90, 50, 0), 2.5));
    p.setBrush(gold);
    p.drawPath(body);
    // Lip band.
    p.drawRoundedRect(QRectF(5, 76, 90, 10), 5, 5);
    // Knob on top.
    p.drawEllipse(QPointF(50, 9), 6, 6);
    // Decorative band and sheen.
    p.setPen(QPen(QColor(150, 90, 0, 200), 2));
    // This line and the lip band and knob above still use the bell's gold brush, since only the
    // pen changes between them.
    p.drawLine(QPointF(25, 58), QPointF(75, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    QPainterPath sheen;
    // A thin closed crescent along the left flank, filled with translucent white and no pen.
    sheen.moveTo(36, 22);
    sheen.cubicTo(30, 34, 30, 52, 28, 66);
    sheen.cubicTo(34, 54, 36, 36, 42, 22);
    sheen.closeSubpath();
    p.drawPath(sheen);
}

void pound(QPainter& p) {
    const QPointF c(50, 50);
    QRadialGradient rim(c + QPointF(-14, -16), 60);
    rim.setColorAt(0.0, QColor(255, 244, 170));
    rim.setColorAt(0.5, QColor(230, 170, 20));
    rim.setColorAt(1.0, QColor(120, 70, 0));
    p.setPen(QPen(QColor(90, 50, 0), 2.5));
    p.setBrush(rim);
    p.drawEllipse(c, 45, 45);

    // Milled edge.
    p.setPen(QPen(QColor(150, 95, 0, 170), 1.6));
    // 48 short radial ticks, one every 7.5 degrees, between radius 41 and 44. They lie inside the
    // rim (radius 45) and outside the face (radius 37) that is drawn over the middle next.
    for (int i = 0; i < 48; ++i) {
        const double a = 2 * M_PI * i / 48;
        p.drawLine(c + QPointF(41 * std::cos(a), 41 * std::sin(a)),
                   c + QPointF(44 * std::cos(a), 44 * std::sin(a)));
    }

    QLinearGradient face(QPointF(20, 15), QPointF(80, 85));
    face.setColorAt(0.0, QColor(255, 236, 130));
    face.setColorAt(0.5, QColor(245, 190, 40));
    face.setColorAt(1.0, QColor(200, 130, 0));
    p.setPen(QPen(QColor(140, 85, 0), 2));
    p.setBrush(face);
    p.drawEllipse(c, 37, 37);

    const QFont f = bold_font(60);
    // Embossed sign: a light edge below right, the dark sign on top.
    const QPainterPath sign = centred_text(QStringLiteral("£"), f, QPointF(50, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 210));
    // Drawn before the sign itself, so only the 1.6-unit sliver that sticks out below and right of
    // the dark sign shows.
    p.drawPath(sign.translated(1.6, 1.6));
    QLinearGradient sg(QPointF(0, 22), QPointF(0, 80));
    sg.setColorAt(0, QColor(150, 80, 0));
    sg.setColorAt(1, QColor(90, 40, 0));
    p.setBrush(sg);
    p.drawPath(sign);

    // A translucent white ellipse near the top left of the coin, drawn over the face and sign.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(22, 14, 30, 14));
}

void seven(QPainter& p, bool red) {
    QFont f = bold_font(100);
    QPainterPath path;
    // addText places the text's baseline at y 0, so the glyph sits mostly at negative y. Its real
    // extent is measured after shearing and is not assumed from this origin.
    path.addText(0, 0, f, QStringLiteral("7"));
    // Lean the seven forward like a printed reel seven, then fit it to the square.
    QTransform shear;
    // A horizontal shear maps x to x - 0.18 y. Points above the baseline have negative y, so they
    // move right, which tilts the top of the seven forward.
    shear.shear(-0.18, 0);
    path = shear.map(path);
    const QRectF ink = path.boundingRect();
    // The glyph is scaled evenly to fit a 76 x 88 area. For ink 60 x 80: s = min(1.27, 1.10) =
    // 1.10, so height decides.
    const double s = qMin(76 / ink.width(), 88 / ink.height());
    // QTransform applies these steps to a point in reverse order of the calls: subtract the ink
    // centre, scale by s, then add 50,50. The glyph therefore ends up centred on the design
    // square.
    QTransform fit;
    fit.translate(50, 50);
    fit.scale(s, s);
    fit.translate(-ink.center().x(), -ink.center().y());
    path = fit.map(path);

    QLinearGradient g(QPointF(0, 6), QPointF(0, 94));
    if (red) {
        g.setColorAt(0.0, QColor(255, 150, 130));
        g.setColorAt(0.3, QColor(240, 30, 20));
        g.setColorAt(0.75, QColor(180, 0, 0));
        g.setColorAt(1.0, QColor(100, 0, 0));
    } else {
        g.setColorAt(0.0, QColor(150, 200, 255));
        g.setColorAt(0.3, QColor(30, 100, 245));
        g.setColorAt(0.75, QColor(10, 40, 190));
        g.setColorAt(1.0, QColor(0, 15, 100));
    }
    p.setBrush(Qt::NoBrush);
    // Three passes over one path build a double outline. The 11-wide dark stroke reaches 5.5 units
    // out, the 6-wide light stroke 3 units out, and the fill then hides their inner halves. What
    // shows is a 3-unit light band inside a 2.5-unit dark edge.
    p.setPen(QPen(QColor(20, 10, 30), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(red ? QColor(255, 225, 80) : QColor(255, 255, 255), 6, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    // Sheen on the upper bar of the seven.
    p.save();
    // Clipping to the glyph keeps the translucent band across y 0 to 30 on the seven's own ink.
    // save and restore take the clip off again.
    p.setClipPath(path);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(0, 0, 100, 30));
    p.restore();
}

void bar(QPainter& p) {
    const QRectF plate(4, 26, 92, 48);
    QLinearGradient rim(plate.topLeft(), plate.bottomLeft());
    rim.setColorAt(0, QColor(255, 236, 140));
    rim.setColorAt(0.5, QColor(200, 140, 10));
    rim.setColorAt(1, QColor(120, 70, 0));
    p.setPen(QPen(QColor(40, 20, 0), 2));
    p.setBrush(rim);
    p.drawRoundedRect(plate, 9, 9);
    // The black face is inset 5 units inside the gold plate on each side, leaving a gold frame.
    const QRectF inner = plate.adjusted(5, 5, -5, -5);
    QLinearGradient black(inner.topLeft(), inner.bottomLeft());
    black.setColorAt(0, QColor(80, 80, 90));
    black.setColorAt(0.45, QColor(15, 15, 20));
    black.setColorAt(1, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawRoundedRect(inner, 5, 5);
    // The text size is chosen to fit the face less 10 units of width and 12 of height, keeping a
    // margin round the letters.
    const QFont f = fitted_font(QStringLiteral("BAR"), inner.width() - 10, inner.height() - 12);
    outlined_text(p, QStringLiteral("BAR"), f, inner.center(), QColor(255, 255, 255),
                  QColor(200, 20, 20), 1.2);
    gloss(p, inner, 5, 70);
}

void melon(QPainter& p) {
    const QPointF c(50, 56);
    const double rx = 44, ry = 36;
    QPainterPath shape;
    shape.addEllipse(c, rx, ry);
    QRadialGradient g(c + QPointF(-14, -14), 58);
    g.setColorAt(0.0, QColor(210, 255, 140));
    g.setColorAt(0.4, QColor(90, 190, 40));
    g.setColorAt(1.0, QColor(15, 80, 10));
    p.setPen(QPen(QColor(10, 50, 5), 2.5));
    p.setBrush(g);
    p.drawPath(shape);

    // Stripes running from end to end, following the melon's roundness.
    p.save();
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    // Seven stripes, i from -3 to 3, all join at the melon's two ends (c.x ± rx, c.y), so each
    // bows between the same end points.
    for (int i = -3; i <= 3; ++i) {
        // k runs from -0.857 to 0.857. At i = ±3 the control points lie 36 × 0.857 × 1.35 ≈ 41.7
        // units off the axis. A cubic with both controls there bows only three quarters as far,
        // about 31 units, which stays within the half-height of 36.
        const double k = i / 3.5;
        QPainterPath stripe;
        stripe.moveTo(c.x() - rx, c.y());
        stripe.cubicTo(c.x() - rx * 0.5, c.y() + ry * k * 1.35, c.x() + rx * 0.5,
                       c.y() + ry * k * 1.35, c.x() + rx, c.y());
        // Stripes thin towards the sides, like a sphere seen edge on: 4.5 wide in the middle, 2.7
        // wide at i = ±3.
        p.setPen(
            QPen(QColor(20, 90, 15, 220), 4.5 - std::abs(i) * 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stripe);
    }
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QRectF(22, 28, 30, 14));
    // Stalk at the end.
    p.setPen(QPen(QColor(90, 60, 10), 4, Qt::SolidLine, Qt::RoundCap));
    // This is drawn after the clip is restored, so the stalk can stick out past the right end of
    // the melon.
    p.drawLine(QPointF(c.x() + rx - 2, c.y() - 4), QPointF(c.x() + rx + 4, c.y() - 12));
}

} // namespace

void draw_symbol(QPainter& p, Symbol symbol, const QRectF& box) {
    p.save();
    // One even scale fits the design square into the box's shorter side, and the translate centres
    // that square in the box. For a 120 x 80 box, s = 0.8 and the square is 80 x 80, shifted 20
    // right of the box's left edge.
    const double s = qMin(box.width(), box.height()) / 100.0;
    p.translate(box.center().x() - 50 * s, box.center().y() - 50 * s);
    p.scale(s, s);
    // Non-square boxes squash the symbol like the curve of the reel does.
    if (box.width() != box.height()) {
        // sx and sy stretch the fitted square about its centre until it fills the box. Continuing
        // 120 x 80: sx = 120 / 80 = 1.5 and sy = 1, so the symbol is widened by half.
        const double sx = box.width() / (100 * s), sy = box.height() / (100 * s);
        p.translate(50, 50);
        p.scale(sx, sy);
        p.translate(-50, -50);
    }
    // Each case draws in design coordinates and may leave pen, brush or clip changed. The restore
    // below puts the painter back as the caller had it.
    switch (symbol) {
    case Symbol::Cherry:
        cherry(p);
        break;
    case Symbol::Bell:
        bell(p);
        break;
    case Symbol::Pound:
        pound(p);
        break;
    case Symbol::BlueSeven:
        seven(p, false);
        break;
    case Symbol::RedSeven:
        seven(p, true);
        break;
    case Symbol::Bar:
        bar(p);
        break;
    case Symbol::Melon:
        melon(p);
        break;
    }
    p.restore();
}

QColor symbol_colour(Symbol symbol) {
    switch (symbol) {
    case Symbol::Cherry:
        return QColor(215, 20, 30);
    case Symbol::Bell:
        return QColor(240, 185, 20);
    case Symbol::Pound:
        return QColor(230, 170, 30);
    case Symbol::BlueSeven:
        return QColor(25, 80, 230);
    case Symbol::RedSeven:
        return QColor(225, 20, 15);
    case Symbol::Bar:
        return QColor(20, 20, 25);
    case Symbol::Melon:
        return QColor(50, 160, 30);
    }
    // Reached only for a Symbol value outside the seven enumerators, for example one made by a
    // cast.
    return Qt::gray;
}

void draw_trail_mark(QPainter& p, QPointF centre, double radius, int steps) {
    p.save();
    QRadialGradient g(centre + QPointF(-radius * 0.3, -radius * 0.4), radius * 1.3);
    g.setColorAt(0, QColor(255, 150, 60));
    g.setColorAt(0.6, QColor(230, 40, 10));
    g.setColorAt(1, QColor(140, 0, 0));
    // Every size scales with the radius. For radius 20 the yellow ring is 3.2 wide and the text is
    // fitted into a 31 x 17 area.
    p.setPen(QPen(QColor(255, 215, 40), radius * 0.16));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    const QString text = QStringLiteral("+%1").arg(steps);
    const QFont f = fitted_font(text, radius * 1.55, radius * 0.85);
    outlined_text(p, text, f, centre, QColor(255, 255, 255), QColor(90, 0, 0), radius * 0.08);
    p.restore();
}

} // namespace lodestone::art
