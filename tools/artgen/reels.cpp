#include "reels.hpp"

#include "paint.hpp"
#include "symbols.hpp"

#include <QImage>
#include <QLinearGradient>

#include <array>
#include <vector>

namespace lodestone::art {
namespace {

struct Stop {
    Symbol symbol;
    int trail_steps; // the "+n" mark printed beside the symbol, 0 for none
};

// The strip shared by all three reels, stop 1 at the top.
constexpr std::array<Stop, 16> strip{{
    {Symbol::Bell, 0},      // 1
    {Symbol::Pound, 0},     // 2
    {Symbol::BlueSeven, 0}, // 3
    {Symbol::Bar, 1},       // 4
    {Symbol::Cherry, 3},    // 5
    {Symbol::Melon, 0},     // 6
    {Symbol::Pound, 0},     // 7
    {Symbol::RedSeven, 0},  // 8: this red seven moves no trail
    {Symbol::Cherry, 3},    // 9
    {Symbol::Pound, 0},     // 10
    {Symbol::Bar, 1},       // 11
    {Symbol::BlueSeven, 0}, // 12
    {Symbol::Melon, 0},     // 13
    {Symbol::RedSeven, 2},  // 14
    {Symbol::Pound, 0},     // 15
    {Symbol::Cherry, 0},    // 16: this cherry moves no trail
}};

const Stop& stop_at(int stop) {
    const int i = ((stop - 1) % 16 + 16) % 16;
    return strip[static_cast<std::size_t>(i)];
}

// The cream face of the reel band, darker towards the top and bottom where it curves away.
void reel_face(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(150, 138, 110));
    g.setColorAt(0.1, QColor(222, 212, 186));
    g.setColorAt(0.3, QColor(252, 248, 234));
    g.setColorAt(0.5, QColor(255, 255, 252));
    g.setColorAt(0.7, QColor(252, 248, 234));
    g.setColorAt(0.9, QColor(222, 212, 186));
    g.setColorAt(1.0, QColor(150, 138, 110));
    p.fillRect(r, g);
}

// Shading laid over the symbols: the band's curve, its edges and the glass in front of it.
void reel_curve(QPainter& p, const QRectF& r) {
    QLinearGradient v(r.topLeft(), r.bottomLeft());
    v.setColorAt(0.0, QColor(20, 10, 0, 190));
    v.setColorAt(0.12, QColor(20, 10, 0, 70));
    v.setColorAt(0.3, QColor(20, 10, 0, 0));
    v.setColorAt(0.7, QColor(20, 10, 0, 0));
    v.setColorAt(0.88, QColor(20, 10, 0, 70));
    v.setColorAt(1.0, QColor(20, 10, 0, 190));
    p.fillRect(r, v);

    QLinearGradient h(r.topLeft(), r.topRight());
    h.setColorAt(0.0, QColor(0, 0, 0, 90));
    h.setColorAt(0.06, QColor(0, 0, 0, 0));
    h.setColorAt(0.94, QColor(0, 0, 0, 0));
    h.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(r, h);

    // A soft reflection of the glass just above the win line.
    QLinearGradient sheen(QPointF(0, r.height() * 0.28), QPointF(0, r.height() * 0.44));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 55));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(r.left(), r.height() * 0.28, r.width(), r.height() * 0.16), sheen);
}

// Red pointers at both sides marking the win line.
void win_line(QPainter& p, const QRectF& r) {
    const double y = r.center().y();
    p.save();
    p.setPen(QPen(QColor(220, 0, 0, 110), 2));
    p.drawLine(QPointF(r.left() + 10, y), QPointF(r.right() - 10, y));
    p.setPen(QPen(QColor(80, 0, 0), 1));
    p.setBrush(QColor(235, 20, 20));
    QPolygonF left{{r.left(), y - 9}, {r.left() + 11, y}, {r.left(), y + 9}};
    QPolygonF right{{r.right(), y - 9}, {r.right() - 11, y}, {r.right(), y + 9}};
    p.drawPolygon(left);
    p.drawPolygon(right);
    p.restore();
}

// One row of the window: the symbol and its trail mark. squash < 1 for the rows above and
// below the line, which the curve of the reel foreshortens.
void symbol_row(QPainter& p, const Stop& stop, double centre_y, double squash, double width) {
    const double size = 86;
    const double cx = width * 0.42;
    draw_symbol(p, stop.symbol,
                QRectF(cx - size / 2, centre_y - size * squash / 2, size, size * squash));
    if (stop.trail_steps > 0)
        draw_trail_mark(p, QPointF(width - 17, centre_y - 24 * squash), 14, stop.trail_steps);
}

// Box blur of each column of the image, the way the band smears while it races past.
// Works on premultiplied pixels so that colours do not darken at the symbols' edges.
QImage vertical_blur(const QImage& src, int radius) {
    QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    const int w = in.width(), h = in.height();
    std::vector<std::array<int, 4>> sums(static_cast<std::size_t>(h + 1));
    for (int x = 0; x < w; ++x) {
        sums[0] = {0, 0, 0, 0};
        for (int y = 0; y < h; ++y) {
            const QRgb c = reinterpret_cast<const QRgb*>(in.constScanLine(y))[x];
            const auto& s = sums[static_cast<std::size_t>(y)];
            sums[static_cast<std::size_t>(y + 1)] = {s[0] + qRed(c), s[1] + qGreen(c),
                                                     s[2] + qBlue(c), s[3] + qAlpha(c)};
        }
        for (int y = 0; y < h; ++y) {
            const int a = qMax(0, y - radius), b = qMin(h, y + radius + 1), n = b - a;
            const auto& sa = sums[static_cast<std::size_t>(a)];
            const auto& sb = sums[static_cast<std::size_t>(b)];
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] = qRgba(
                (sb[0] - sa[0]) / n, (sb[1] - sa[1]) / n, (sb[2] - sa[2]) / n, (sb[3] - sa[3]) / n);
        }
    }
    return out;
}

// Strengthens a smeared (premultiplied) image so the streaks keep their colour.
void intensify(QImage& image, double gain) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int a = qMin(255, int(qAlpha(c) * gain));
            auto ch = [&](int v) { return qMin(a, int(v * gain)); };
            line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), a);
        }
    }
}

} // namespace

void draw_reel_window(QPainter& p, QSize size, int stop) {
    const QRectF r(0, 0, size.width(), size.height());
    const double row = r.height() / 3;
    reel_face(p, r);
    symbol_row(p, stop_at(stop - 1), row * 0.5 + 4, 0.8, r.width());
    symbol_row(p, stop_at(stop), row * 1.5, 1.0, r.width());
    symbol_row(p, stop_at(stop + 1), row * 2.5 - 4, 0.8, r.width());
    reel_curve(p, r);
    win_line(p, r);
}

void draw_reel_blur(QPainter& p, QSize size, int phase) {
    // Paint a run of the strip well past both edges, smear it downwards, and keep the middle.
    const double row = size.height() / 3.0;
    const int margin = 80;
    // The band has as many pixels as the picture it is drawn into, so it is as sharp.
    const qreal scale = p.device()->devicePixelRatioF();
    QImage band(QSize(size.width(), size.height() + 2 * margin) * scale,
                QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(scale);
    band.fill(Qt::transparent);
    {
        QPainter bp(&band);
        bp.setRenderHint(QPainter::Antialiasing);
        const int first = 1 + 4 * (phase - 1);
        const double offset = (phase - 1) * row * 0.27;
        for (int i = -1; i < 6; ++i) {
            const Stop& s = stop_at(first + i);
            const double cy = margin + row * (i + 0.5) + offset;
            draw_symbol(bp, s.symbol, QRectF(size.width() * 0.42 - 43, cy - 43, 86, 86));
        }
    }
    const auto pixels = [scale](int radius) { return qRound(radius * scale); };
    QImage smeared =
        vertical_blur(vertical_blur(vertical_blur(band, pixels(30)), pixels(20)), pixels(10));
    smeared.setDevicePixelRatio(scale);
    intensify(smeared, 1.8);

    const QRectF r(0, 0, size.width(), size.height());
    reel_face(p, r);
    p.drawImage(QPointF(0, -margin), smeared);

    // Fine streaks in the symbols' colours, different in each phase.
    const std::array<Symbol, 5> streak_colours{Symbol::Cherry, Symbol::Bell, Symbol::BlueSeven,
                                               Symbol::Melon, Symbol::Bar};
    for (int i = 0; i < 9; ++i) {
        const int k = (i * 7 + phase * 3) % 13;
        const double x = 14 + k * 9.0;
        const double y0 = ((i * 53 + phase * 71) % 240) - 40.0;
        const double len = 80 + ((i * 37 + phase * 29) % 120);
        QLinearGradient g(QPointF(x, y0), QPointF(x, y0 + len));
        const QColor c = symbol_colour(streak_colours[static_cast<std::size_t>((i + phase) % 5)]);
        g.setColorAt(0, with_alpha(c, 0));
        g.setColorAt(0.5, with_alpha(c, 110));
        g.setColorAt(1, with_alpha(c, 0));
        p.fillRect(QRectF(x, y0, 2.5, len), g);
    }
    reel_curve(p, r);
    win_line(p, r);
}

void draw_reel_strip(QPainter& p, QSize size) {
    const QRectF r(0, 0, size.width(), size.height());
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, QColor(215, 205, 180));
    g.setColorAt(0.5, QColor(255, 253, 245));
    g.setColorAt(1.0, QColor(215, 205, 180));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(110, 95, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));

    // Centre of each stop, matching the frames of the reel guide window (strip top at 15,
    // frames 41 high).
    constexpr std::array<int, 16> frame_top{17,  50,  83,  115, 148, 182, 213, 245,
                                            276, 310, 344, 376, 405, 436, 467, 502};
    for (int i = 0; i < 16; ++i) {
        const double cy = frame_top[static_cast<std::size_t>(i)] - 15 + 20.5;
        const Stop& s = strip[static_cast<std::size_t>(i)];
        draw_symbol(p, s.symbol, QRectF(2, cy - 14, 30, 28));
        if (s.trail_steps > 0) draw_trail_mark(p, QPointF(r.width() - 9.5, cy), 8.5, s.trail_steps);
        if (i < 15) {
            const double sep = (frame_top[static_cast<std::size_t>(i)] +
                                frame_top[static_cast<std::size_t>(i + 1)]) /
                                   2.0 -
                               15 + 20.5;
            p.setPen(QPen(QColor(190, 175, 145), 1, Qt::DotLine));
            p.drawLine(QPointF(3, sep), QPointF(r.width() - 3, sep));
        }
    }
}

} // namespace lodestone::art
