#include "icon.hpp"

#include "paint.hpp"
#include "symbols.hpp"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace lodestone::art {

QImage draw_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Everything is drawn on a 256-unit square and scaled to the size asked for.
    p.scale(size / 256.0, size / 256.0);

    // The cabinet: a red body with a chrome rim.
    const QRectF cabinet(14, 10, 228, 236);
    QLinearGradient body(cabinet.topLeft(), cabinet.bottomLeft());
    body.setColorAt(0, QColor(232, 40, 40));
    body.setColorAt(1, QColor(120, 0, 16));
    chrome_frame(p, cabinet, 34, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(cabinet.adjusted(10, 10, -10, -10), 26, 26);

    // The top glass: a lit gold band.
    const QRectF top_glass(40, 32, 176, 46);
    QLinearGradient gold(top_glass.topLeft(), top_glass.bottomLeft());
    gold.setColorAt(0, QColor(255, 244, 150));
    gold.setColorAt(1, QColor(240, 160, 0));
    p.setBrush(gold);
    p.drawRoundedRect(top_glass, 12, 12);
    glow(p, top_glass.center(), 70, QColor(255, 230, 120), 90);
    // The name only where it can be read.
    if (size >= 64) {
        const QString name = QStringLiteral("LODESTONE");
        outlined_text(p, name, fitted_font(name, 160, 30), top_glass.center(), QColor(200, 0, 0),
                      QColor(255, 255, 255), 3);
    }

    // Three reel windows on the win line: cherry, red seven, bell.
    constexpr std::array<Symbol, 3> line{Symbol::Cherry, Symbol::RedSeven, Symbol::Bell};
    for (int i = 0; i < 3; ++i) {
        const QRectF window(38 + i * 62, 96, 56, 100);
        p.setPen(QPen(QColor(40, 20, 0), 3));
        p.setBrush(QColor(255, 253, 240));
        p.drawRoundedRect(window, 8, 8);
        draw_symbol(p, line[i], window.adjusted(5, 20, -5, -20));
    }
    // The win line across the reels.
    p.setPen(QPen(QColor(255, 210, 0), 4));
    p.drawLine(QPointF(30, 146), QPointF(226, 146));

    // A START button below the reels.
    const QRectF button(84, 206, 88, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 220, 60));
    p.drawRoundedRect(button, 12, 12);
    gloss(p, cabinet.adjusted(10, 10, -10, -10), 26, 60);
    return image;
}

} // namespace lodestone::art
