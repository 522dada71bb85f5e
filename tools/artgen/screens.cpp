/*
 * Paints the small windows' pictures: the splash banner, the backs of the high-score, name-entry
 * and statistics screens, the reel-wins guide and the about icon. Most begin with screen_backdrop,
 * which gives a gradient, rays and a pink glow, and then add a gold heading. recess adds
 * chrome-edged black panels and label adds right-aligned captions. Many positions are fixed pixel
 * values rather than fractions of the size, so these layouts only line up at the sizes they were
 * drawn for.
 */
#include "screens.hpp"

#include "paint.hpp"
#include "symbols.hpp"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace lodestone::art {
namespace {

// The common backdrop of the small windows: deep blue to purple with soft rays.
void screen_backdrop(QPainter& p, const QRectF& r, QPointF rays) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(20, 20, 110));
    g.setColorAt(0.6, QColor(70, 0, 100));
    g.setColorAt(1, QColor(25, 0, 45));
    p.fillRect(r, g);
    // 28 rays, alternating faint white and transparent, spread from the given point, which sits
    // near each screen's heading.
    sunburst(p, r, rays, 28, QColor(255, 255, 255, 20), QColor(255, 255, 255, 0));
    // The glow reaches 0.7 of the width, so it tints most of the window around the ray centre.
    glow(p, rays, r.width() * 0.7, QColor(255, 120, 220), 60);
}

void heading(QPainter& p, const QString& text, const QRectF& box) {
    QLinearGradient fill(QPointF(0, box.top()), QPointF(0, box.bottom()));
    fill.setColorAt(0, QColor(255, 250, 200));
    fill.setColorAt(0.45, QColor(255, 205, 30));
    fill.setColorAt(0.55, QColor(225, 140, 0));
    fill.setColorAt(1, QColor(255, 220, 90));
    // The glow is painted before the text so the letters sit on top of it.
    glow(p, box.center(), box.width() * 0.55, QColor(255, 200, 80), 70);
    // A single line fitted to the box: for a box 40 high, the 2.5 outline leaves a cap height of
    // at most 35.
    outlined_lines(p, {text}, box, fill, QColor(120, 0, 0), 2.5);
}

// A recessed black panel with a chrome edge, behind rows of text boxes.
void recess(QPainter& p, const QRectF& r) {
    // The ring is 3 wide and its hole has radius 8 - 3 = 5, so the panel, inset by 3 with radius
    // 5, exactly fills the hole.
    chrome_frame(p, r, 8, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 220));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 5, 5);
}

void label(QPainter& p, const QString& text, const QRectF& box, Qt::Alignment align) {
    // With a height limit of 10, fitted_font starts trying at 13 px and shrinks until the caption
    // fits the box width.
    const QFont f = fitted_font(text, box.width(), 10);
    // The text is built once at the origin only to measure its ink width.
    const QPainterPath probe = centred_text(text, f, QPointF(0, 0));
    double x = box.center().x();
    // For right alignment the centre goes half the ink width in from the right edge, so the ink
    // ends at box.right(); any other alignment centres it.
    if (align & Qt::AlignRight) x = box.right() - probe.boundingRect().width() / 2;
    outlined_text(p, text, f, QPointF(x, box.center().y()), QColor(255, 230, 90), QColor(0, 0, 0),
                  1.3);
}

} // namespace

void draw_splash(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(60, 120, 255));
    bg.setColorAt(0.5, QColor(10, 30, 170));
    bg.setColorAt(1, QColor(0, 5, 60));
    p.fillRect(r, bg);
    sunburst(p, r, r.center(), 32, QColor(255, 255, 255, 28), QColor(255, 255, 255, 0));
    // One bulb every 18 px, as many as ceil(width / 18): a width of 360 gives 20 bulbs at x
    // 9..351. The bottom row is lit on the opposite parity, so lit lamps alternate between the two
    // rows.
    for (int i = 0; i * 18 < r.width(); ++i) {
        bulb(p, QPointF(9 + i * 18, 5), 3, QColor(255, 210, 40), i % 2 == 0);
        bulb(p, QPointF(9 + i * 18, r.height() - 5), 3, QColor(255, 210, 40), i % 2 == 1);
    }
    draw_symbol(p, Symbol::Cherry, QRectF(12, 11, 40, 40));
    draw_symbol(p, Symbol::RedSeven, QRectF(r.width() - 52, 11, 40, 40));
    QLinearGradient fill(QPointF(0, 12), QPointF(0, 40));
    fill.setColorAt(0, QColor(255, 250, 200));
    fill.setColorAt(0.5, QColor(255, 200, 30));
    fill.setColorAt(1, QColor(230, 140, 0));
    // The title box runs from x 70 to width - 70, which keeps it clear of the 40 px symbols at x
    // 12 and at width - 52.
    outlined_lines(p, {QStringLiteral("LODESTONE")}, QRectF(70, 10, r.width() - 140, 28), fill,
                   QColor(120, 0, 0), 2.5);
    // The subtitle box is 11 high with a 1.2 outline, which leaves a cap height of at most 8.6.
    outlined_lines(p, {QStringLiteral("£15 JACKPOT FRUIT MACHINE")},
                   QRectF(90, 41, r.width() - 180, 11), QColor(255, 255, 255), QColor(0, 0, 80),
                   1.2);
}

void draw_high_score_back(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    screen_backdrop(p, r, QPointF(r.center().x(), 40));
    heading(p, QStringLiteral("HIGH SCORES"), QRectF(90, 12, r.width() - 180, 40));
    // Stars are placed 50 px in from each edge at y 33, level with the middle of the heading box
    // (12..52).
    for (double x : {50.0, r.width() - 50}) {
        p.setPen(QPen(QColor(120, 0, 0), 2));
        p.setBrush(QColor(255, 215, 40));
        p.drawPath(star(QPointF(x, 33), 20, 8, 5));
    }
    // Behind the ten score lines (x 40..463, y 72..336).
    recess(p, QRectF(32, 64, 439, 281));
}

void draw_enter_name_back(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    screen_backdrop(p, r, QPointF(r.center().x(), 20));
    heading(p, QStringLiteral("NEW HIGH SCORE!"), QRectF(30, 10, r.width() - 60, 32));
    // Behind the score, the name boxes and the submit button.
    recess(p, QRectF(32, 49, 241, 120));
}

void draw_statistics_back(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    screen_backdrop(p, r, QPointF(r.center().x(), 30));
    heading(p, QStringLiteral("Statistics"), QRectF(80, 16, r.width() - 160, 44));

    // Labels of the ten boxes: left column boxes start at x 109, right column at x 284;
    // rows at y 88, 120, 152, 184, 216.
    struct Row {
        const char* left;
        const char* right;
    };
    constexpr std::array<Row, 5> rows{{
        {"Money In", "Actual %"},
        {"Money Out", "Target %"},
        {"Drift", "Diff. %"},
        {"Hopper", "Last Win"},
        {"Cashbox", "Streak"},
    }};
    p.setPen(QPen(QColor(255, 210, 60, 160), 1.5));
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(QRectF(6, 80, 190, 170), 8, 8);
    p.drawRoundedRect(QRectF(200, 80, 163, 170), 8, 8);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row i starts at 88 + 32i, giving 88, 120, 152, 184 and 216. Left labels end at x 104,
        // just before the boxes at 109; right labels end at 280, just before 284.
        const double y = 88 + 32.0 * i;
        label(p, QString::fromUtf8(rows[i].left), QRectF(10, y, 94, 24), Qt::AlignRight);
        label(p, QString::fromUtf8(rows[i].right), QRectF(204, y, 76, 24), Qt::AlignRight);
    }
}

void draw_win_guide(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    screen_backdrop(p, r, QPointF(r.center().x(), 30));
    heading(p, QStringLiteral("REEL WINS"), QRectF(40, 10, 220, 36));

    struct Row {
        std::array<Symbol, 3> symbols;
        const char* amount;
    };
    // The line wins, highest first.
    constexpr std::array<Row, 8> rows{{
        {{Symbol::Bell, Symbol::Bell, Symbol::Bell}, "£15.00"},
        {{Symbol::RedSeven, Symbol::RedSeven, Symbol::RedSeven}, "£12.00"},
        {{Symbol::BlueSeven, Symbol::BlueSeven, Symbol::BlueSeven}, "£8.00"},
        {{Symbol::Bar, Symbol::Bar, Symbol::Bar}, "£5.00"},
        {{Symbol::Melon, Symbol::Melon, Symbol::Melon}, "£3.00"},
        {{Symbol::Cherry, Symbol::Cherry, Symbol::Cherry}, "£2.00"},
        {{Symbol::BlueSeven, Symbol::RedSeven, Symbol::BlueSeven}, "£1.60"},
        {{Symbol::Pound, Symbol::Pound, Symbol::Pound}, "£1.00"},
    }};
    // Eight rows 39 high starting at y 54 reach y 366; each band is inset by 2 at top and bottom,
    // which leaves gaps between the bands.
    const double top = 54, row_h = 39;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QRectF band(8, top + row_h * i + 2, 286, row_h - 4);
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(255, 253, 240));
        g.setColorAt(1, QColor(225, 215, 190));
        p.setPen(QPen(QColor(255, 210, 60), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(band, 6, 6);
        // The three 33 px symbols are 38 apart: x 14, 52 and 90 inside a band starting at 8.
        for (std::size_t k = 0; k < 3; ++k)
            draw_symbol(p, rows[i].symbols[k],
                        QRectF(band.left() + 6 + 38.0 * k, band.top() + 1, 33, 33));
        // Row 6 is the mixed blue and red sevens row; its caption goes at x 166, between the
        // symbols and the amount.
        if (i == 6)
            outlined_text(p, QStringLiteral("MIXED 7s"), bold_font(10),
                          QPointF(band.left() + 158, band.center().y()), QColor(40, 40, 140),
                          QColor(255, 255, 255), 0.8);
        const QString amount = QString::fromUtf8(rows[i].amount);
        const QFont f = bold_font(20);
        const QPainterPath probe = centred_text(amount, f, QPointF(0, 0));
        // The amount's ink ends 8 px inside the band's right edge, so amounts of different widths
        // line up on the right.
        outlined_text(
            p, amount, f,
            QPointF(band.right() - 8 - probe.boundingRect().width() / 2, band.center().y()),
            QColor(210, 0, 0), QColor(255, 255, 255), 1.0);
    }
}

void draw_about_icon(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    // The gradient centre is shifted 4 px up and left to place a highlight there.
    QRadialGradient g(r.center() - QPointF(4, 4), r.width() * 0.7);
    g.setColorAt(0, QColor(90, 150, 255));
    g.setColorAt(1, QColor(10, 20, 120));
    p.setPen(QPen(QColor(255, 210, 40), 1.5));
    p.setBrush(g);
    // The inset is 0.75, half the 1.5 pen, so the whole stroke stays inside the picture.
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    draw_symbol(p, Symbol::Cherry, r.adjusted(3, 3, -3, -3));
}

} // namespace lodestone::art
