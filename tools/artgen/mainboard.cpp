/*
 * Draws the main board's fixed pictures: the board background, the two title banners, the LED
 * line's frame, the transfer button, the TRAIL HELD sign, the button deck, the nudge column and
 * the NUDGE NOW button. Each public function paints into a painter in the picture's own
 * coordinates, starting from a rectangle at the origin of the size it is given. The background
 * places its plaques, pay table and trail rail from fixed board-pixel rectangles, using the
 * private helpers sparkles, plaque and mini_pay_table. The LED frame takes its label positions
 * from the led_cells constants, so the words line up with the figures the game draws on that line.
 */
#include "mainboard.hpp"

#include "buttons.hpp"
#include "led_cells.hpp"
#include "paint.hpp"
#include "symbols.hpp"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace lodestone::art {
namespace {

// Where the main board's pieces sit on the background, in board pixels.
constexpr QPointF reels_centre(368, 284); // middle of the reel backdrop
const QRectF nudge_bay(8, 121, 117, 283); // behind the nudge column and the NUDGE NOW sign
// The HI-LO GAMBLE plaque, the TRAIL plaque, the printed pay table and the gold rail around the
// number trail; draw_board_back paints them in that order over the lit glass.
const QRectF gamble_plaque(6, 64, 120, 52);
const QRectF trail_plaque(611, 66, 64, 48);
const QRectF pay_table(604, 124, 72, 214);
const QRectF trail_rail(676, 56, 124, 396);

// Scattered sparkles: deterministic, so every build draws the same glass.
void sparkles(QPainter& p, const QRectF& area, int count, int seed) {
    // The seed is scaled and offset to give the generator's start state; unsigned arithmetic
    // wraps, so overflow is well defined and the same seed always yields the same sparkles.
    unsigned state = static_cast<unsigned>(seed) * 2654435761u + 12345u;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        // Takes bits 8 to 23 of the state, so each draw is 0..65535 and dividing by 65535 gives a
        // fraction from 0 to 1 inclusive.
        return (state >> 8) & 0xffff;
    };
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + area.width() * next() / 65535.0;
        const double y = area.top() + area.height() * next() / 65535.0;
        // Radius runs from 2 to 7; a draw of 32768 gives about 4.5, and its glow then reaches
        // about 9.9.
        const double r = 2 + 5 * next() / 65535.0;
        glow(p, QPointF(x, y), r * 2.2, QColor(255, 240, 200), 90);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 235, 220));
        p.drawPath(star(QPointF(x, y), r, r * 0.28, 4));
    }
}

void plaque(QPainter& p, const QRectF& r, const QColor& face, const QStringList& lines,
            const QColor& ink, const QColor& edge) {
    // The frame is drawn first and the face inset by 3 to sit inside it; gloss comes last so the
    // shine lies over the text as well.
    chrome_frame(p, r, 9, 3);
    const QRectF inner = r.adjusted(3, 3, -3, -3);
    QLinearGradient g(inner.topLeft(), inner.bottomLeft());
    // Top of the face is the colour pushed 35% toward white and the bottom is darker, which makes
    // the plaque look raised.
    g.setColorAt(0, mix(face, Qt::white, 0.35));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(inner, 6, 6);
    outlined_lines(p, lines, inner.adjusted(5, 5, -5, -5), ink, edge, 1.6);
    gloss(p, inner, 6, 90);
}

// The pay table printed on the glass beside the reels.
void mini_pay_table(QPainter& p, const QRectF& r) {
    struct Row {
        Symbol symbol;
        bool mixed_sevens;
        const char* amount;
    };
    // Highest win first, as the win guide lists them.
    constexpr std::array<Row, 8> rows{{
        {Symbol::Bell, false, "£15"},
        {Symbol::RedSeven, false, "£12"},
        {Symbol::BlueSeven, false, "£8"},
        {Symbol::Bar, false, "£5"},
        {Symbol::Melon, false, "£3"},
        {Symbol::Cherry, false, "£2"},
        {Symbol::BlueSeven, true, "£1.60"},
        {Symbol::Pound, false, "£1"},
    }};
    // save and restore keep this table's pen and brush from leaking into what draw_board_back
    // paints next.
    p.save();
    QPainterPath shape;
    shape.addRoundedRect(r, 8, 8);
    p.setPen(QPen(QColor(255, 210, 60), 2));
    p.setBrush(QColor(20, 0, 40, 170));
    p.drawPath(shape);
    outlined_text(p, QStringLiteral("WINS"), bold_font(12), QPointF(r.center().x(), r.top() + 10),
                  QColor(255, 225, 60), QColor(90, 0, 0), 1.2);
    // The top 20 units hold the WINS heading and the eight rows share the rest; for the 214-high
    // table each row is (214 - 20) / 8 = 24.25 high, so the first row centres at 124 + 20 + 12.125
    // = 156.125.
    const double row_h = (r.height() - 20) / rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double cy = r.top() + 20 + row_h * (i + 0.5);
        const QRectF icon(r.left() + 3, cy - 11, 22, 22);
        // The mixed-sevens row ignores its symbol field and overlaps a blue seven shifted 3 left
        // with a red seven shifted 5 right; the red one is drawn second, so it sits in front.
        if (rows[i].mixed_sevens) {
            draw_symbol(p, Symbol::BlueSeven, icon.translated(-3, 0));
            draw_symbol(p, Symbol::RedSeven, icon.translated(5, 0));
        } else {
            draw_symbol(p, rows[i].symbol, icon);
        }
        const QString amount = QString::fromUtf8(rows[i].amount);
        // The amount fills the space right of the 22-wide icon; for the 72-wide table the font is
        // fitted to 38 units and centred at x = 604 + 28 + 20.5 = 652.5.
        const QFont f = fitted_font(amount, r.width() - 34, 11);
        outlined_text(p, amount, f, QPointF(r.left() + 28 + (r.width() - 31) / 2, cy),
                      QColor(255, 255, 255), QColor(120, 0, 60), 1.3);
    }
    p.restore();
}

} // namespace

void draw_board_back(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0.0, QColor(70, 0, 110));
    base.setColorAt(0.45, QColor(170, 0, 70));
    base.setColorAt(0.8, QColor(110, 0, 60));
    base.setColorAt(1.0, QColor(40, 0, 40));
    // Purple at the top through magenta to near black at the foot.
    p.fillRect(r, base);

    // Rays of light from behind the reels, warm in the middle.
    sunburst(p, r, reels_centre, 36, QColor(255, 200, 60, 46), QColor(255, 80, 200, 18));
    // The wide orange glow goes first and the smaller, paler one over it, so the light is
    // brightest at the reel centre.
    glow(p, reels_centre, 430, QColor(255, 150, 40), 150);
    glow(p, reels_centre, 260, QColor(255, 230, 120), 120);
    // Sparkles cover the whole board before the bay, plaques and rail are painted, so those pieces
    // hide any that fall under them.
    sparkles(p, r, 70, 7);

    // A raised bay for the nudge column.
    chrome_frame(p, nudge_bay, 12, 4);
    {
        // Inset by 4 to sit inside the 4-wide chrome frame drawn just above.
        const QRectF inner = nudge_bay.adjusted(4, 4, -4, -4);
        QLinearGradient g(inner.topLeft(), inner.bottomLeft());
        g.setColorAt(0, QColor(30, 0, 50));
        g.setColorAt(1, QColor(10, 0, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(inner, 8, 8);
    }

    plaque(p, gamble_plaque, QColor(220, 20, 20),
           {QStringLiteral("HI-LO"), QStringLiteral("GAMBLE")}, QColor(255, 235, 80),
           QColor(70, 0, 0));
    plaque(p, trail_plaque, QColor(240, 170, 0),
           {QStringLiteral("TRAIL"), QStringLiteral("\u25B6")}, QColor(255, 255, 255),
           QColor(140, 30, 0));
    mini_pay_table(p, pay_table);

    // Gold rails either side of the number trail.
    {
        // Horizontal gradient, so the rail reads as a rounded gold bar from side to side.
        QLinearGradient g(trail_rail.topLeft(), trail_rail.topRight());
        g.setColorAt(0, QColor(255, 240, 150));
        g.setColorAt(0.5, QColor(200, 130, 0));
        g.setColorAt(1, QColor(255, 220, 100));
        p.setPen(QPen(QColor(60, 30, 0), 1));
        p.setBrush(g);
        p.drawRoundedRect(trail_rail, 6, 6);
        p.setBrush(QColor(40, 0, 40));
        // The dark inner panel is inset 4 on the left but 7 on the right, leaving a wider gold
        // strip on the right-hand side.
        p.drawRect(trail_rail.adjusted(4, 4, -7, -4));
    }

    // The glass's chrome edge.
    p.setPen(QPen(QColor(255, 230, 140, 200), 3));
    p.setBrush(Qt::NoBrush);
    // A 3-wide pen is centred on its path, so inset by 1.5 the stroke's outer edge lies exactly on
    // the picture's border.
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
}

void draw_title(QPainter& p, QSize size, Banner banner) {
    const QRectF r(0, 0, size.width(), size.height());
    // Flash gives the hot red-gold banner; any other banner value gets the blue one.
    const bool flash = banner == Banner::Flash;
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    if (flash) {
        bg.setColorAt(0, QColor(255, 190, 40));
        bg.setColorAt(0.5, QColor(235, 40, 10));
        bg.setColorAt(1, QColor(120, 0, 0));
    } else {
        bg.setColorAt(0, QColor(60, 120, 255));
        bg.setColorAt(0.5, QColor(10, 30, 170));
        bg.setColorAt(1, QColor(0, 5, 60));
    }
    p.fillRect(r, bg);
    sunburst(p, r, r.center(), 40, QColor(255, 255, 255, flash ? 40 : 28),
             QColor(255, 255, 255, 0));

    // Marquee bulbs along both edges; the two banners light alternate bulbs so that
    // switching between them makes the lights chase.
    const double step = 20;
    // Bulbs sit every 20 units with centres at 10, 30, 50 and so on, for as many as start within
    // the width.
    for (int i = 0; i * step < r.width(); ++i) {
        // Even bulbs are lit on the top row of the blue banner and odd ones in the flash banner,
        // and the bottom row is always the reverse; bulb 0, for example, is lit at the top and
        // dark at the bottom when not flashing.
        const bool lit = (i % 2 == 0) != flash;
        const QColor c = flash ? QColor(255, 255, 160) : QColor(255, 210, 40);
        bulb(p, QPointF(step / 2 + i * step, 5.5), 3.6, c, lit);
        bulb(p, QPointF(step / 2 + i * step, r.height() - 5.5), 3.6, c, !lit);
    }

    // The name.
    const QFont f = fitted_font(QStringLiteral("LODESTONE"), 440, 34);
    QFont spaced = f;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    // Shifted 10 units left of the banner's centre; the glow and the fill gradient follow this
    // point, not the picture's centre.
    const QPointF centre = r.center() + QPointF(-10, 0);
    const QPainterPath name = centred_text(QStringLiteral("LODESTONE"), spaced, centre);
    glow(p, centre, 260, flash ? QColor(255, 255, 200) : QColor(120, 200, 255), 70);
    // The fill spans 18 units above and below the name's centre line, so its colour bands run
    // across the letters.
    QLinearGradient fill(QPointF(0, centre.y() - 18), QPointF(0, centre.y() + 18));
    if (flash) {
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(0.5, QColor(255, 250, 170));
        fill.setColorAt(1, QColor(255, 210, 60));
    } else {
        fill.setColorAt(0, QColor(255, 250, 200));
        fill.setColorAt(0.45, QColor(255, 200, 30));
        fill.setColorAt(0.55, QColor(220, 140, 0));
        fill.setColorAt(1, QColor(255, 220, 90));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(flash ? QColor(10, 20, 120) : QColor(120, 0, 0), 8, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    // Three passes over the same path: an 8-wide dark stroke, a 3-wide white stroke, then the
    // gradient fill. The fill hides the inner half of both strokes, leaving a white rim with a
    // dark border outside it.
    p.drawPath(name);
    p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(name);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(name);

    // Side stars and the two promises of the machine.
    const QColor star_fill = flash ? QColor(255, 255, 255) : QColor(255, 220, 40);
    const QColor star_edge = flash ? QColor(10, 20, 120) : QColor(120, 0, 0);
    // The stars stand at fixed x positions either side of the name, not worked out from the
    // banner's width.
    for (double x : {186.0, 594.0}) {
        p.setPen(QPen(star_edge, 2));
        p.setBrush(star_fill);
        p.drawPath(star(QPointF(x, r.center().y()), 17, 7, 5));
    }
    outlined_lines(p, {QStringLiteral("£15"), QStringLiteral("JACKPOT")}, QRectF(40, 13, 110, 34),
                   flash ? QColor(255, 255, 255) : QColor(255, 230, 60), star_edge, 1.8);
    outlined_lines(p, {QStringLiteral("25p"), QStringLiteral("PLAY")}, QRectF(640, 13, 90, 34),
                   flash ? QColor(255, 255, 255) : QColor(255, 230, 60), star_edge, 1.8);
    gloss(p, r.adjusted(0, 8, 0, 0), 0, 45);
}

void draw_led_frame(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 10, 3);
    const QRectF plate = r.adjusted(3, 3, -3, -3);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(60, 60, 72));
    g.setColorAt(1, QColor(18, 18, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(plate, 7, 7);

    // The display window the LED line sits in (it covers 15..457 x 18..45).
    const QRectF window(12, 15, 452, 33);
    p.setPen(QPen(QColor(200, 200, 210), 1.5));
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(window, 4, 4);

    // The labels over the figures they name: BANK starting with the bank's first dot,
    // WIN over the middle of a win, CREDIT ending with the credits' last dot (a cell's
    // dots leave a twelfth of the cell bare at each side).
    const QFont f = bold_font(9);
    const QColor ink(255, 210, 60);
    // A cell is 442 / 28 ≈ 15.79 wide, so the inset is about 1.32.
    const double dot_inset = led::width / led::cells / 12;
    // cell_edge(1) = 15 + 15.79 ≈ 30.79, so BANK's left edge lands at about 32.10.
    const double bank_left = led::cell_edge(led::bank_first) + dot_inset;
    // cell_edge(25) ≈ 409.64, so CREDIT's right edge lands at about 408.32.
    const double credit_right = led::cell_edge(led::credits_end) - dot_inset;
    const auto label = [&](const char* text, double centre) {
        // Labels sit at y 8.5, in the band above the display window, which starts at 15.
        outlined_text(p, QString::fromLatin1(text), f, QPointF(centre, 8.5), ink, QColor(0, 0, 0),
                      0.8);
    };
    const auto half_width = [&f](const char* text) {
        // Half the width of the label's outline path, used to turn an edge position into the
        // centre that outlined_text takes.
        return centred_text(QString::fromLatin1(text), f, QPointF()).boundingRect().width() / 2;
    };
    label("BANK", bank_left + half_width("BANK"));
    // win_centre is 13 cell widths, so WIN centres at about 15 + 13 × 15.79 ≈ 220.21.
    label("WIN", led::cell_edge(led::win_centre));
    label("CREDIT", credit_right - half_width("CREDIT"));
    for (double x : {8.0, r.width() - 8}) {
        // A red lamp near each end of the label band, at the labels' height.
        bulb(p, QPointF(x, 8.5), 2.6, QColor(255, 60, 40), true);
    }
}

void draw_transfer(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 2);
    const QRectF face = r.adjusted(2.5, 2.5, -2.5, -2.5);
    // Horizontal gradient, brightest in the middle, so the button face looks rounded.
    QLinearGradient g(face.topLeft(), face.topRight());
    g.setColorAt(0, QColor(40, 160, 40));
    g.setColorAt(0.5, QColor(140, 240, 110));
    g.setColorAt(1, QColor(20, 110, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 3, 3);
    outlined_text(p, QStringLiteral("£"), bold_font(13), QPointF(r.center().x(), 11),
                  QColor(255, 255, 255), QColor(0, 70, 0), 1.2);
    // A downward arrow under the pound sign: 10 units wide at y 20, meeting at its point at y 33.
    QPolygonF arrow{{r.center().x() - 5, 20}, {r.center().x() + 5, 20}, {r.center().x(), 33}};
    p.setPen(QPen(QColor(0, 70, 0), 1.2));
    p.setBrush(QColor(255, 240, 90));
    p.drawPolygon(arrow);
}

void draw_trail_held(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 3);
    const QRectF face = r.adjusted(3.5, 3.5, -3.5, -3.5);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(0.5, QColor(255, 190, 20));
    g.setColorAt(1, QColor(230, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 5, 5);
    // A pale glow over the centre makes the sign look lit from behind; gloss goes on after the
    // words.
    glow(p, face.center(), 40, QColor(255, 255, 230), 170);
    outlined_lines(p, {QStringLiteral("TRAIL"), QStringLiteral("HELD")},
                   face.adjusted(6, 7, -6, -7), QColor(200, 0, 0), QColor(255, 255, 255), 1.5);
    gloss(p, face, 5, 90);
}

void draw_button_deck(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(90, 92, 110));
    g.setColorAt(0.08, QColor(40, 40, 56));
    g.setColorAt(0.9, QColor(12, 12, 20));
    g.setColorAt(1.0, QColor(50, 50, 64));
    p.fillRect(r, g);
    // Brushed metal grain.
    for (int y = 8; y < r.height() - 6; y += 2) {
        // The grain's strength follows y × 37 mod 17, so it varies in a fixed pattern; at y = 8 it
        // is 296 mod 17 = 7, giving a = 17 and a pen alpha of 8. Alphas stay between 5 and 13.
        const int a = 10 + (y * 37 % 17);
        p.setPen(QPen(QColor(255, 255, 255, a / 2), 1));
        p.drawLine(QPointF(0, y + 0.5), QPointF(r.width(), y + 0.5));
    }
    // Chrome lip at the top and a red neon strip at the front edge.
    QLinearGradient lip(QPointF(0, 0), QPointF(0, 6));
    lip.setColorAt(0, QColor(255, 255, 255));
    lip.setColorAt(1, QColor(130, 130, 145));
    p.fillRect(QRectF(0, 0, r.width(), 6), lip);
    QLinearGradient neon(QPointF(0, r.height() - 7), QPointF(0, r.height()));
    neon.setColorAt(0, QColor(255, 60, 90, 0));
    neon.setColorAt(0.5, QColor(255, 60, 90, 230));
    // Clear at both edges and strongest in the middle, so the 7-unit strip looks like a glowing
    // tube.
    neon.setColorAt(1, QColor(255, 60, 90, 0));
    p.fillRect(QRectF(0, r.height() - 7, r.width(), 7), neon);
    // Rivets.
    for (double x = 12; x < r.width(); x += 130) {
        for (double y : {12.0, r.height() - 14}) {
            // The gradient's centre is offset one unit up and left of the rivet, so the highlight
            // falls on that side.
            QRadialGradient rg(QPointF(x - 1, y - 1), 4);
            rg.setColorAt(0, QColor(255, 255, 255));
            rg.setColorAt(1, QColor(90, 90, 100));
            p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
            p.setBrush(rg);
            p.drawEllipse(QPointF(x, y), 3, 3);
        }
    }
}

// lit is a bitmask: bit n - 1 lights lamp n, so 5 (binary 101) lights lamps 1 and 3, and bits
// above the fifth are ignored.
void draw_nudge_column(QPainter& p, QSize size, unsigned lit) {
    const QRectF r(0, 0, size.width(), size.height());
    chrome_frame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 10, 3);
    const QRectF inner = r.adjusted(3.5, 3.5, -3.5, -3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 0, 36));
    p.drawRoundedRect(inner, 7, 7);

    // Heading.
    const QRectF head(inner.left() + 3, inner.top() + 3, inner.width() - 6, 19);
    QLinearGradient hg(head.topLeft(), head.bottomLeft());
    hg.setColorAt(0, QColor(240, 40, 40));
    hg.setColorAt(1, QColor(130, 0, 0));
    p.setBrush(hg);
    p.drawRoundedRect(head, 4, 4);
    outlined_text(p, QStringLiteral("NUDGES"), fitted_font(QStringLiteral("NUDGES"), 70, 11),
                  head.center(), QColor(255, 230, 60), QColor(60, 0, 0), 1.2);

    // Lamps, 5 at the top down to 1 at the bottom, warming from yellow to red.
    const std::array<QColor, 5> colours{QColor(255, 230, 0), QColor(255, 180, 0),
                                        QColor(255, 130, 0), QColor(255, 80, 10),
                                        QColor(240, 20, 40)};
    const double top = head.bottom() + 5, gap = 3.5;
    // Five lamps and four 3.5-unit gaps fill the space from under the heading down to 4 units
    // above the inner bottom.
    const double lamp_h = (inner.bottom() - 4 - top - 4 * gap) / 5;
    for (int n = 1; n <= 5; ++n) {
        const bool on = (lit >> (n - 1)) & 1u;
        const QColor c = colours[static_cast<std::size_t>(n - 1)];
        // Lamp n sits 5 - n slots from the top, so lamp 5 is highest and lamp 1 lowest.
        const QRectF lamp(inner.left() + 6, top + (5 - n) * (lamp_h + gap), inner.width() - 12,
                          lamp_h);
        QLinearGradient g(lamp.topLeft(), lamp.bottomLeft());
        if (on) {
            g.setColorAt(0, mix(c, Qt::white, 0.6));
            g.setColorAt(0.5, c);
            g.setColorAt(1, c.darker(140));
        } else {
            // An unlit lamp keeps a dim trace of its colour, mixed 65% to 85% toward black.
            g.setColorAt(0, mix(c, Qt::black, 0.65));
            g.setColorAt(1, mix(c, Qt::black, 0.85));
        }
        p.setPen(QPen(on ? QColor(255, 255, 220) : QColor(90, 60, 60), 1.2));
        p.setBrush(g);
        p.drawRoundedRect(lamp, 6, 6);
        if (on) {
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(lamp, 6, 6);
            // Clipping to the lamp's own shape keeps the glow from spilling onto its neighbours;
            // restore drops the clip before the digit is drawn.
            p.setClipPath(clip);
            glow(p, lamp.center(), lamp.width() * 0.55, QColor(255, 255, 230), 200);
            p.restore();
        }
        const QString digit = QString::number(n);
        const QFont f = bold_font(lamp_h * 0.82);
        outlined_text(p, digit, f, lamp.center(), on ? QColor(255, 255, 255) : c.darker(300),
                      on ? QColor(150, 0, 0) : QColor(0, 0, 0, 150), on ? 1.8 : 1.0);
        gloss(p, lamp, 6, on ? 120 : 40);
    }
}

void draw_nudge_now(QPainter& p, QSize size, bool lit) {
    // NUDGE NOW is an ordinary button from draw_button, in magenta with two lines of words, lit or
    // dark as asked.
    draw_button(p, size, {QColor(255, 30, 170), {QStringLiteral("NUDGE"), QStringLiteral("NOW")}},
                lit);
}

} // namespace lodestone::art
