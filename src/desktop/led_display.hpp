// The LED line: a row of dot-matrix character cells on a black panel. Lit dots take the
// line's active colour, unlit dots glow faintly; the line's boolean property inverts the
// panel so that the whole line flashes with the board.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <map>
#include <tuple>
#include <utility>

namespace lodestone::desktop {

struct LedLook {
    QString text;
    QColor colour = Qt::red;
    bool inverted = false;
};

class LedDisplay : public QWidget {
  public:
    // The least number of character cells across the display; a longer text narrows the
    // cells so that every character still shows.
    static constexpr int min_cells = 28;

    explicit LedDisplay(QWidget* parent = nullptr);

    void set_look(const LedLook& look);
    const LedLook& look() const { return look_; }

    // Draws a display into any rectangle: the characters from the left, in order.
    static void paint(QPainter& painter, const QRect& area, const LedLook& look);
    static int cell_count(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    LedLook look_;
    // Pictures of the cells painted so far, by cell and character, for one look and size
    // (colour, flag, size, cells, device pixel ratio).
    std::map<std::pair<int, char32_t>, QImage> kept_;
    std::tuple<QRgb, bool, QSize, int, qreal> kept_for_;
};

} // namespace lodestone::desktop
