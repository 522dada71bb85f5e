/*
 * Paints the feature board pictures: ladder squares, dice faces and tumbling frames, the mystery
 * panel and its fates, the extra-life and lose-gamble signs, and the board background. Most
 * pictures follow one recipe: a chrome_frame half a pixel inside the image, a face inset past it
 * and filled with a vertical gradient, an optional glow, the words, and gloss last so the shine
 * lies over the text. The dice helpers stack in order: dice_well, die_body, then die_pips.
 * die_pips looks up the pips table by value - 1, so values must be 1 to 6.
 */
#include "featureboard.hpp"

#include "paint.hpp"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>
#include <vector>

namespace lodestone::art {
namespace {

// Pip positions of each face on a 3 x 3 grid (column, row).
const std::array<std::vector<QPoint>, 6> pips{{
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

// The dark window the dice rolls in.
void dice_well(QPainter& p, const QRectF& r) {
    // The inner well is inset 3.5, which is the frame's 0.5 inset plus 3, so it starts just inside
    // the frame.
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 12, 3);
    const QRectF inner = r.adjusted(3.5, 3.5, -3.5, -3.5);
    // A radius of 0.7 of the width lets the blue fade reach its darkest colour only towards the
    // corners.
    QRadialGradient g(inner.center(), inner.width() * 0.7);
    g.setColorAt(0, QColor(40, 70, 160));
    g.setColorAt(1, QColor(5, 10, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(inner, 9, 9);
}

void die_body(QPainter& p, const QRectF& die, int alpha) {
    QLinearGradient g(die.topLeft(), die.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(0.6, QColor(240, 236, 225, alpha));
    g.setColorAt(1, QColor(180, 172, 160, alpha));
    p.setPen(QPen(QColor(60, 50, 40, alpha), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(die, die.width() * 0.18, die.width() * 0.18);
}

void die_pips(QPainter& p, const QRectF& die, int value, int alpha) {
    // Pips sit at the centre plus or minus one cell on each axis. On the 69-wide die a cell is
    // 19.2 and a pip radius is 5.9.
    const double cell = die.width() / 3.6;
    const double r = die.width() * 0.085;
    // Each entry in pips is a (column, row) grid point. Subtracting 1 turns 0..2 into an offset of
    // -1..1 cells from the centre.
    for (const QPoint& pt : pips[static_cast<std::size_t>(value - 1)]) {
        const QPointF c(die.center().x() + (pt.x() - 1) * cell,
                        die.center().y() + (pt.y() - 1) * cell);
        // The highlight is shifted down and right by 0.3 of the radius so each pip looks sunken.
        QRadialGradient g(c + QPointF(r * 0.3, r * 0.3), r * 1.2);
        const bool red = value == 1;
        g.setColorAt(0, red ? QColor(255, 80, 80, alpha) : QColor(70, 70, 80, alpha));
        g.setColorAt(1, red ? QColor(150, 0, 0, alpha) : QColor(0, 0, 0, alpha));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // Face 1 has a single red pip drawn 1.5 times larger, 8.8 on the 69-wide die.
        p.drawEllipse(c, value == 1 ? r * 1.5 : r, value == 1 ? r * 1.5 : r);
    }
}

} // namespace

void draw_square(QPainter& p, QSize size, const SquareLook& look, bool lit) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 3);
    const QRectF face = r.adjusted(3.5, 3.5, -3.5, -3.5);
    const QColor c = look.colour;
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (lit) {
        g.setColorAt(0, mix(c, Qt::white, 0.5));
        g.setColorAt(0.5, c);
        g.setColorAt(1, c.darker(150));
    } else {
        g.setColorAt(0, mix(c, Qt::black, 0.62));
        g.setColorAt(1, mix(c, Qt::black, 0.85));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 4, 4);
    if (lit) {
        p.save();
        p.setClipRect(face);
        glow(p, face.center(), face.width() * 0.6, mix(c, Qt::white, 0.8), 190);
        p.restore();
    }
    const QColor ink = lit ? QColor(255, 255, 255) : mix(c, QColor(90, 90, 90), 0.5).darker(150);
    const QColor edge = lit ? c.darker(320) : QColor(0, 0, 0, 200);
    // The text box is inset 4 by 5 from the face. The outline is 1.6 wide when lit and 1.0 when
    // dark.
    outlined_lines(p, look.words, face.adjusted(4, 5, -4, -5), ink, edge, lit ? 1.6 : 1.0, true,
                   false);
    gloss(p, face, 4, lit ? 110 : 35);
}

void draw_dice(QPainter& p, QSize size, int value) {
    const QRectF r(0, 0, size.width(), size.height());
    dice_well(p, r);
    // A 14-pixel inset on each side of the 97-pixel picture gives a 69-pixel die.
    const QRectF die = r.adjusted(14, 14, -14, -14);
    glow(p, die.center(), die.width() * 0.85, QColor(255, 255, 255), 70);
    die_body(p, die, 255);
    die_pips(p, die, value, 255);
    gloss(p, die, die.width() * 0.18, 80);
}

void draw_dice_spin(QPainter& p, QSize size, int phase) {
    const QRectF r(0, 0, size.width(), size.height());
    dice_well(p, r);
    // Ghost images of the tumbling dice, the newest one the clearest.
    const double turn = 22.5 * (phase - 1);
    // Ghosts are drawn from oldest (3) to newest (0) so the newest lies on top. Ghost k lags 14k
    // degrees and is 62 - 3k wide. Its body alpha is 70 - 12k, giving 34, 46 and 58, while the
    // newest die uses 235.
    for (int ghost = 3; ghost >= 0; --ghost) {
        p.save();
        p.translate(r.center());
        p.rotate(turn - ghost * 14);
        const double side = 62 - ghost * 3;
        const QRectF die(-side / 2, -side / 2, side, side);
        const int alpha = ghost == 0 ? 235 : 70 - ghost * 12;
        die_body(p, die, alpha);
        // Each ghost shows face 1 + (phase + ghost) mod 6. Phase 1 shows face 2 on the newest die;
        // phase 4 on ghost 3 shows 1 + 7 mod 6 = 2.
        die_pips(p, die, 1 + (phase + ghost) % 6, ghost == 0 ? 140 : 50);
        p.restore();
    }
    // Motion arcs round the dice.
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Qt arc angles are in sixteenths of a degree. The three arcs start 120 degrees apart from
        // the current turn, each spanning 70 degrees, and fade by 30 alpha per arc.
        const double start = turn * 16 + i * 120 * 16;
        p.setPen(QPen(QColor(255, 255, 255, 150 - i * 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(r.adjusted(9, 9, -9, -9), int(start), 70 * 16);
    }
    p.restore();
}

void draw_mystery_panel(QPainter& p, QSize size, bool lit) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 12, 4);
    const QRectF face = r.adjusted(4.5, 4.5, -4.5, -4.5);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (lit) {
        g.setColorAt(0, QColor(255, 250, 170));
        g.setColorAt(0.5, QColor(255, 200, 0));
        g.setColorAt(1, QColor(220, 110, 0));
    } else {
        g.setColorAt(0, QColor(50, 30, 70));
        g.setColorAt(1, QColor(15, 5, 25));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 8, 8);
    if (lit) glow(p, face.center(), face.width() * 0.55, QColor(255, 255, 230), 200);
    // Question marks round the word.
    const QColor mark = lit ? QColor(200, 0, 0) : QColor(110, 70, 140);
    const QColor edge = lit ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // The two question marks sit 32 pixels in from each side, at x 32 and x 225 on the 257-wide
    // panel.
    outlined_text(p, QStringLiteral("?"), bold_font(62), QPointF(32, face.center().y()), mark, edge,
                  2);
    outlined_text(p, QStringLiteral("?"), bold_font(62), QPointF(r.width() - 32, face.center().y()),
                  mark, edge, 2);
    // The word box runs from x 56 to 112 pixels short of the right edge, keeping it between the
    // two question marks.
    outlined_lines(p, {QStringLiteral("MYSTERY")}, QRectF(56, 38, r.width() - 112, 44),
                   lit ? QColor(255, 255, 255) : QColor(120, 90, 150),
                   lit ? QColor(170, 0, 0) : QColor(0, 0, 0), 2);
    gloss(p, face, 8, lit ? 110 : 40);
}

void draw_mystery_fate(QPainter& p, QSize size, const QStringList& words, const QColor& colour) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 12, 4);
    const QRectF face = r.adjusted(4.5, 4.5, -4.5, -4.5);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, mix(colour, Qt::white, 0.45));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 8, 8);
    glow(p, face.center(), face.width() * 0.5, mix(colour, Qt::white, 0.8), 170);
    // Chasing bulbs round the edge.
    const int across = 12;
    for (int i = 0; i < across; ++i) {
        // Twelve bulbs are spread evenly from 10 pixels inside each face edge, 20.7 apart on the
        // 248-wide face. The last flag alternates, and top and bottom rows are opposite at each x.
        const double x = face.left() + 10 + i * (face.width() - 20) / (across - 1);
        bulb(p, QPointF(x, face.top() + 7), 3, QColor(255, 240, 120), i % 2 == 0);
        bulb(p, QPointF(x, face.bottom() - 7), 3, QColor(255, 240, 120), i % 2 == 1);
    }
    // The text height is 44 for a single line and 74 for two, centred on the face.
    const double text_h = words.size() == 1 ? 44 : 74;
    outlined_lines(
        p, words,
        QRectF(face.left() + 14, face.center().y() - text_h / 2, face.width() - 28, text_h),
        QColor(255, 255, 255), colour.darker(350), 2.4);
    gloss(p, face, 8, 100);
}

void draw_extra_life(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 3);
    const QRectF face = r.adjusted(3.5, 3.5, -3.5, -3.5);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, QColor(170, 255, 255));
    g.setColorAt(0.5, QColor(0, 200, 220));
    g.setColorAt(1, QColor(0, 100, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 5, 5);
    glow(p, face.center(), face.width() * 0.5, QColor(230, 255, 255), 170);
    // A heart at the left.
    QPainterPath heart;
    // The heart is centred at x 18, with its point 9 below the centre and its lobes reaching 13
    // above it.
    const QPointF hc(18, r.height() / 2 + 1);
    heart.moveTo(hc + QPointF(0, 9));
    heart.cubicTo(hc + QPointF(-14, -1), hc + QPointF(-8, -13), hc + QPointF(0, -5));
    heart.cubicTo(hc + QPointF(8, -13), hc + QPointF(14, -1), hc + QPointF(0, 9));
    p.setPen(QPen(QColor(90, 0, 0), 1.4));
    p.setBrush(QColor(240, 20, 50));
    p.drawPath(heart);
    outlined_lines(p, {QStringLiteral("EXTRA LIFE")},
                   QRectF(32, 7, r.width() - 38, r.height() - 14), QColor(255, 255, 255),
                   QColor(0, 60, 90), 1.6);
    gloss(p, face, 5, 100);
}

void draw_feature_back(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    // Deep blue glass, brighter towards the middle of the square loop.
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0.0, QColor(10, 0, 80));
    base.setColorAt(0.5, QColor(40, 0, 130));
    base.setColorAt(1.0, QColor(10, 0, 40));
    p.fillRect(r, base);
    // Rays from behind the dice, in the middle of the loop.
    const QPointF centre(504, 285);
    sunburst(p, r, centre, 40, QColor(120, 200, 255, 40), QColor(255, 80, 220, 16));
    glow(p, centre, 380, QColor(80, 140, 255), 140);
    glow(p, centre, 200, QColor(200, 230, 255), 90);
    // A dark well behind each ladder, so the rung boxes stand out.
    for (const QRectF& well :
         {QRectF(8, 72, 121, 266), QRectF(152, 72, 121, 266), QRectF(528, 152, 121, 266)}) {
        chrome_frame(p, well, 10, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(5, 0, 30, 220));
        p.drawRoundedRect(well.adjusted(3, 3, -3, -3), 7, 7);
    }
    // The glass's chrome edge.
    p.setPen(QPen(QColor(160, 210, 255, 200), 3));
    p.setBrush(Qt::NoBrush);
    // A 1.5 inset keeps the 3-wide edge pen fully inside the picture.
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
}

void draw_lose_gamble(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 2.5);
    const QRectF face = r.adjusted(3, 3, -3, -3);
    // This gradient runs left to right, so the strip is brightest down its middle.
    QLinearGradient g(face.topLeft(), face.topRight());
    g.setColorAt(0, QColor(150, 0, 0));
    g.setColorAt(0.5, QColor(255, 40, 30));
    g.setColorAt(1, QColor(150, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 4, 4);
    const QString word = QStringLiteral("LOSE");
    // Each letter gets a quarter of the face height, 22.75 on the 91-high face. The font is fitted
    // to the letter W, 8 pixels narrower than the face and 62% of the step high.
    const double step = face.height() / word.size();
    const QFont f = fitted_font(QStringLiteral("W"), face.width() - 8, step * 0.62);
    for (int i = 0; i < word.size(); ++i) {
        // Letters are centred at half a step, then one and a half, and so on, stacking LOSE down
        // the strip.
        outlined_text(p, word.mid(i, 1), f,
                      QPointF(face.center().x(), face.top() + step * (i + 0.5)),
                      QColor(255, 240, 90), QColor(60, 0, 0), 1.4);
    }
    gloss(p, face, 4, 90);
}

} // namespace lodestone::art
