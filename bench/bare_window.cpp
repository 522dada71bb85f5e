// A bare Qt window of the game's size, the yardstick of the desktop benchmark: one widget
// that paints 300 filled rectangles and a line of 28 characters, and nothing else.
//   lodestone-bare-window [RATE]   repaints the whole window RATE times a second
//                                  (default 0: only when the system asks)
// Like the game under LODESTONE_BENCH it prints "painted MS CPU" once its first paint is
// done (MS: since the epoch, CPU: processor seconds used so far) and "paints N" every second after
// that.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

class BareWindow : public QWidget {
  public:
    BareWindow() {
        setFixedSize(800, 570);
        setAttribute(Qt::WA_OpaquePaintEvent);
        every_second_.setInterval(1000);
        connect(&every_second_, &QTimer::timeout, this,
                [this] { std::cout << "paints " << paints_ << std::endl; });
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        for (int i = 0; i < 300; ++i) {
            const int x = (i % 20) * 40, y = (i / 20) * 36;
            painter.fillRect(x + 2, y + 2, 36, 32,
                             QColor::fromHsv((i * 7 + paints_) % 360, 200, 220));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 540, 800, 30), Qt::AlignCenter, "LODESTONE FRUIT MACHINE  25P");
        if (paints_++ == 0) {
            QTimer::singleShot(0, this, [this] {
                std::cout << "painted " << QDateTime::currentMSecsSinceEpoch() << " "
                          << static_cast<double>(std::clock()) / CLOCKS_PER_SEC << std::endl;
                every_second_.start();
            });
        }
    }

  private:
    long paints_ = 0;
    QTimer every_second_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double rate = argc > 1 ? std::atof(argv[1]) : 0.0;
    BareWindow window;
    window.show();
    QTimer repaint;
    if (rate > 0) {
        QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
        repaint.setTimerType(Qt::PreciseTimer);
        repaint.start(static_cast<int>(1000.0 / rate));
    }
    return QApplication::exec();
}
