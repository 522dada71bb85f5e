/*
 * Paints one push button, lit or dark, into a picture of the given size. draw_button paints in a
 * fixed order: a metal bezel, the coloured face, a gloss, then the optional arrow and the printed
 * words. The bezel and the face both take their outline from face_shape, so a round or
 * rounded-square look stays the same through both layers. When the look has an arrow, arrow_mark
 * is drawn first and the text box then shrinks to the space the arrow leaves. draw_button sets the
 * pen and brush without saving them, so the painter keeps its last pen and brush afterwards.
 */
#include "buttons.hpp"

#include "paint.hpp"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace lodestone::art {
namespace {

QPainterPath face_shape(const QRectF& r, bool round) {
    QPainterPath path;
    if (round)
        path.addEllipse(r);
    else
        path.addRoundedRect(r, r.height() * 0.16, r.height() * 0.16);
    return path;
}

void arrow_mark(QPainter& p, const QRectF& box, Arrow arrow, const QColor& fill,
                const QColor& outline) {
    if (arrow == Arrow::None) return;
    const double w = box.width(), h = box.height();
    // The sign flips the triangle. For Up it is -1, so the base sits at centre y + h/2 and the
    // apex at centre y - h/2, pointing up. Down mirrors this.
    const double sign = arrow == Arrow::Up ? -1 : 1;
    const QPointF c = box.center();
    QPolygonF tri{{c.x() - w / 2, c.y() - sign * h / 2},
                  {c.x() + w / 2, c.y() - sign * h / 2},
                  {c.x(), c.y() + sign * h / 2}};
    p.save();
    // The outline is 14% of the arrow height but never thinner than 1.5 pixels.
    p.setPen(QPen(outline, qMax(1.5, h * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(tri);
    p.restore();
}

} // namespace

void draw_button(QPainter& p, QSize size, const ButtonLook& look, bool lit) {
    const QRectF r(0, 0, size.width(), size.height());
    // The bezel is 7% of the shorter side with a floor of 3. An 82 x 70 button gets 4.9, while a
    // 113 x 43 button gets 3.01 and a 225 x 36 button is raised to 3.
    const double bezel = qMax(3.0, qMin(r.width(), r.height()) * 0.07);
    // A half-pixel inset keeps the 1-pixel outline inside the image instead of half of it being
    // cut off at the edges.
    const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF face = outer.adjusted(bezel, bezel, -bezel, -bezel);

    // Metal bezel.
    {
        QLinearGradient g(outer.topLeft(), outer.bottomRight());
        g.setColorAt(0.0, QColor(250, 250, 255));
        g.setColorAt(0.45, QColor(150, 154, 166));
        g.setColorAt(0.55, QColor(110, 112, 124));
        g.setColorAt(1.0, QColor(210, 212, 222));
        p.setPen(QPen(QColor(20, 20, 28), 1));
        p.setBrush(g);
        p.drawPath(face_shape(outer, look.round));
    }

    const QColor base = look.face;
    const QPainterPath face_path = face_shape(face, look.round);
    if (lit) {
        QLinearGradient g(face.topLeft(), face.bottomLeft());
        g.setColorAt(0.0, mix(base, Qt::white, 0.55));
        g.setColorAt(0.45, mix(base, Qt::white, 0.15));
        g.setColorAt(1.0, base.darker(125));
        p.setPen(QPen(base.darker(220), 1.2));
        p.setBrush(g);
        p.drawPath(face_path);
        // The lamp behind the plastic: a hot white centre.
        p.save();
        // Clipping to the face path keeps the glow inside the round or rounded face. The save and
        // restore that surround it drop the clip again before the gloss is drawn.
        p.setClipPath(face_path);
        glow(p, face.center(), qMax(face.width(), face.height()) * 0.62, mix(base, Qt::white, 0.75),
             200);
        p.restore();
    } else {
        QLinearGradient g(face.topLeft(), face.bottomLeft());
        g.setColorAt(0.0, mix(base, Qt::black, 0.55));
        g.setColorAt(1.0, mix(base, Qt::black, 0.8));
        p.setPen(QPen(QColor(0, 0, 0, 200), 1.2));
        p.setBrush(g);
        p.drawPath(face_path);
    }
    // The gloss radius follows the face corners: half the width for a round face, and 16% of the
    // height otherwise, the same as face_shape.
    gloss(p, face, look.round ? face.width() / 2 : face.height() * 0.16, lit ? 150 : 55);

    // Words (and the arrow) printed on the plastic.
    const QColor ink = lit ? QColor(255, 255, 255) : mix(base, QColor(60, 60, 60), 0.55);
    const QColor edge = lit ? base.darker(300) : QColor(0, 0, 0, 220);
    const double outline = qMax(1.2, face.height() * 0.045);
    // Square buttons inset the text box by 5% of the width and 14% of the height. Round ones use
    // the larger side inset of 16%, so the words stay clear of the curve.
    QRectF text_box = face.adjusted(face.width() * 0.05, face.height() * 0.14, -face.width() * 0.05,
                                    -face.height() * 0.14);
    if (look.round)
        text_box = face.adjusted(face.width() * 0.16, face.height() * 0.12, -face.width() * 0.16,
                                 -face.height() * 0.12);
    if (look.arrow != Arrow::None) {
        // The arrow is 30% of the text box height on round buttons and 38% on square ones. Its box
        // is 1.4 times that wide and centred horizontally. Its top of 0 is only a placeholder
        // until moveTop or moveBottom places it.
        const double ah = text_box.height() * (look.round ? 0.3 : 0.38);
        QRectF arrow_box(text_box.center().x() - ah * 0.7, 0, ah * 1.4, ah);
        QRectF words = text_box;
        if (look.arrow == Arrow::Up) {
            arrow_box.moveTop(text_box.top());
            // The words start below the arrow after a gap of 8% of the text box height. For Down
            // the words end the same distance above it.
            words.setTop(arrow_box.bottom() + text_box.height() * 0.08);
        } else {
            arrow_box.moveBottom(text_box.bottom());
            words.setBottom(arrow_box.top() - text_box.height() * 0.08);
        }
        // A lit arrow is filled yellow; a dark one uses the same ink as the words.
        arrow_mark(p, arrow_box, look.arrow, lit ? QColor(255, 240, 90) : ink, edge);
        text_box = words;
    }
    outlined_lines(p, look.words, text_box, ink, edge, outline, true);
}

} // namespace lodestone::art
