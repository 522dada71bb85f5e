/*
 * Renders the simulator's results as three PNG charts with Qt's painter, without needing a
 * display. write_plots sets up an offscreen Qt application if none exists, creates the target
 * folder, and then builds the charts in turn. Each chart is a Chart that draws its own frame, axes
 * and captions in its constructor, maps data values to pixels with px and py, and is finished with
 * save. Chart fails at the first chart that cannot be saved, and that chart's error message is
 * returned.
 */
#include "plots.hpp"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>

namespace lodestone::rtp {
namespace {

// The fixed image size and the margins round the plot area. The area runs from x 80 to 870 and
// from y 50 to 450.
constexpr int width = 900, height = 520;
constexpr int left = 80, right = 30, top = 50, bottom = 70;

// Distinct line colours, one per series.
const QColor palette[] = {QColor(200, 30, 30), QColor(30, 90, 200),  QColor(20, 150, 60),
                          QColor(200, 120, 0), QColor(130, 40, 170), QColor(0, 150, 160)};

// A chart's frame: the plot area, its axes, a title and the axis captions, with a value
// range on each axis and round ticks.
struct Chart {
    // image is declared before p, so when a Chart is destroyed without save, the painter is
    // destroyed before the image it paints on.
    QImage image{width, height, QImage::Format_ARGB32};
    std::unique_ptr<QPainter> p;
    bool x_numbers_;
    double x0, x1, y0, y1;

    // An empty or inverted range is widened to one unit. This keeps px and py from dividing by
    // zero when, for example, all values are equal.
    Chart(const QString& title, const QString& xcaption, const QString& ycaption, double ax0,
          double ax1, double ay0, double ay1, bool x_numbers = true)
        : x_numbers_(x_numbers), x0(ax0), x1(ax1 > ax0 ? ax1 : ax0 + 1), y0(ay0),
          y1(ay1 > ay0 ? ay1 : ay0 + 1) {
        image.fill(Qt::white);
        p = std::make_unique<QPainter>(&image);
        p->setRenderHint(QPainter::Antialiasing);
        QFont f = p->font();
        f.setPixelSize(20);
        f.setBold(true);
        p->setFont(f);
        p->drawText(QRect(0, 8, width, 30), Qt::AlignCenter, title);
        f.setPixelSize(14);
        f.setBold(false);
        p->setFont(f);
        p->drawText(QRect(left, height - 28, width - left - right, 24), Qt::AlignCenter, xcaption);
        p->save();
        p->translate(18, top + (height - top - bottom) / 2);
        p->rotate(-90);
        p->drawText(QRect(-150, -10, 300, 20), Qt::AlignCenter, ycaption);
        p->restore();
        axes();
    }

    // px maps x0..x1 onto the plot area's width. py runs the other way because image rows grow
    // downward. With x0 = 0 and x1 = 4, x = 0.5 lands at 80 + 0.125 × 790 ≈ 178.8.
    double px(double x) const { return left + (x - x0) / (x1 - x0) * (width - left - right); }
    double py(double y) const {
        return height - bottom - (y - y0) / (y1 - y0) * (height - top - bottom);
    }

    // Picks a round tick step of 1, 2, 5 or 10 times a power of ten, at least a sixth of the span.
    // For a span of 37: raw = 6.17 and mag = 1, so the step is 10, with ticks at 0, 10, 20, 30.
    static double step_for(double span) {
        const double raw = span / 6;
        const double mag = std::pow(10.0, std::floor(std::log10(raw)));
        for (double m : {1.0, 2.0, 5.0, 10.0})
            if (raw <= m * mag) return m * mag;
        return 10 * mag;
    }

    void axes() {
        p->setPen(QPen(QColor(225, 225, 225), 1));
        const double ys = step_for(y1 - y0), xs = step_for(x1 - x0);
        // Ticks start at the first multiple of the step at or above the lower bound. The 1e-9
        // allowance keeps the top tick when repeated addition lands just above y1.
        for (double y = std::ceil(y0 / ys) * ys; y <= y1 + 1e-9; y += ys) {
            p->setPen(QPen(QColor(225, 225, 225), 1));
            p->drawLine(QPointF(left, py(y)), QPointF(width - right, py(y)));
            p->setPen(Qt::black);
            p->drawText(QRectF(0, py(y) - 10, left - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(y, 'g', 6));
        }
        // x_numbers_ false leaves the x axis without numbers, for charts whose x positions are
        // categories.
        for (double x = std::ceil(x0 / xs) * xs; x_numbers_ && x <= x1 + 1e-9; x += xs) {
            p->setPen(Qt::black);
            p->drawText(QRectF(px(x) - 50, height - bottom + 4, 100, 20), Qt::AlignCenter,
                        QString::number(x, 'g', 7));
        }
        p->setPen(QPen(Qt::black, 1.5));
        p->drawLine(QPointF(left, top), QPointF(left, height - bottom));
        p->drawLine(QPointF(left, height - bottom), QPointF(width - right, height - bottom));
    }

    // Legend rows are stacked 20 pixels apart down the top right corner, one per index: a short
    // line in the series colour, then its label.
    void legend(int index, const QString& text, const QColor& colour) {
        const double y = top + 8 + 20 * index;
        p->setPen(QPen(colour, 3));
        p->drawLine(QPointF(width - right - 200, y), QPointF(width - right - 175, y));
        p->setPen(Qt::black);
        p->drawText(QRectF(width - right - 168, y - 10, 168, 20), Qt::AlignLeft | Qt::AlignVCenter,
                    text);
    }

    // The painter must end before the image is written, so everything drawn so far reaches the
    // file.
    bool save(const QString& path, std::string& error) {
        p->end();
        if (!image.save(path, "PNG")) {
            error = "could not write " + path.toStdString();
            return false;
        }
        return true;
    }
};

bool rtp_chart(const QString& path, const std::vector<Summary>& all, std::string& error) {
    // The y range covers every strategy's interval. The write_plots guard means all is never empty
    // here, so these starting values are always replaced.
    double low = 1e9, high = -1e9;
    for (const Summary& s : all) {
        const Interval in = s.rtp();
        low = std::min(low, in.low);
        high = std::max(high, in.high);
    }
    // The padding is a quarter of the spread, but at least one percentage point. For intervals
    // from 88.3 to 92.1 the pad is 1, and after floor and ceil the axis runs from 87 to 94.
    const double pad = std::max(1.0, (high - low) * 0.25);
    Chart c("Return to player by strategy, with 95 % intervals", "strategy",
            "money out / money in (%)", 0, static_cast<double>(all.size()), std::floor(low - pad),
            std::ceil(high + pad), false);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Interval in = all[i].rtp();
        // Strategy i sits at the middle of its own unit on an x axis from 0 to the number of
        // strategies.
        const double x = c.px(static_cast<double>(i) + 0.5);
        const QColor colour = palette[i % std::size(palette)];
        c.p->setPen(QPen(colour, 3));
        // Each strategy gets a vertical bar from low to high with short end caps, a dot at the
        // mean, and the mean as text just above the bar.
        c.p->drawLine(QPointF(x, c.py(in.low)), QPointF(x, c.py(in.high)));
        c.p->drawLine(QPointF(x - 14, c.py(in.low)), QPointF(x + 14, c.py(in.low)));
        c.p->drawLine(QPointF(x - 14, c.py(in.high)), QPointF(x + 14, c.py(in.high)));
        c.p->setBrush(colour);
        c.p->drawEllipse(QPointF(x, c.py(in.mean)), 6, 6);
        c.p->setPen(Qt::black);
        c.p->drawText(QRectF(x - 80, c.py(in.high) - 26, 160, 20), Qt::AlignCenter,
                      QString::asprintf("%.2f %%", in.mean));
        // The strategy's name below its bar.
        c.p->drawText(QRectF(x - 60, height - bottom + 4, 120, 20), Qt::AlignCenter,
                      QString::fromStdString(all[i].strategy));
    }
    return c.save(path, error);
}

bool payout_chart(const QString& path, const std::vector<Summary>& all, std::string& error) {
    // Only the first strategy's summary is charted, and at most its first four seeds.
    const Summary& s = all.front();
    const std::size_t shown = std::min<std::size_t>(4, s.seeds.size());
    double low = 1e9, high = -1e9, longest = 1;
    long every = 1;
    for (std::size_t k = 0; k < shown; ++k)
        for (float v : s.seeds[k].payout) {
            low = std::min(low, static_cast<double>(v));
            high = std::max(high, static_cast<double>(v));
        }
    for (std::size_t k = 0; k < shown; ++k)
        longest = std::max(longest, static_cast<double>(s.seeds[k].plays));
    if (shown > 0 && !s.seeds[0].payout.empty())
        every = std::max<long>(1, s.seeds[0].plays / static_cast<long>(s.seeds[0].payout.size()));
    // With no points at all, the y range falls back to 0 to 100 so the chart can still be drawn.
    if (low > high) low = 0, high = 100;
    Chart c(QString::fromStdString("payout_percent over the plays (" + s.strategy + ", " +
                                   std::to_string(shown) + " seeds)"),
            "paid plays since a fresh machine", "payout_percent (%)", 0, longest,
            std::floor(low - 1), std::ceil(high + 1));
    for (std::size_t k = 0; k < shown; ++k) {
        const SeedResult& r = s.seeds[k];
        QPainterPath line;
        for (std::size_t i = 0; i < r.payout.size(); ++i) {
            const QPointF at(c.px(static_cast<double>((static_cast<long>(i) + 1) * every)),
                             c.py(static_cast<double>(r.payout[i])));
            if (i == 0)
                line.moveTo(at);
            else
                line.lineTo(at);
        }
        const QColor colour = palette[k % std::size(palette)];
        c.p->setPen(QPen(colour, 1.6));
        c.p->setBrush(Qt::NoBrush);
        c.p->drawPath(line);
        c.legend(static_cast<int>(k), QString("seed %1").arg(r.seed), colour);
    }
    return c.save(path, error);
}

bool survival_chart(const QString& path, const std::vector<Summary>& all, std::string& error) {
    double longest = 10;
    std::vector<std::vector<std::pair<long, double>>> curves;
    for (const Summary& s : all) {
        curves.push_back(survival_curve(s.lives()));
        // Up to where nine in ten of the stakes are gone, so the body of the curve shows.
        for (const auto& [k, share] : curves.back())
            if (share >= 0.1) longest = std::max(longest, static_cast<double>(k));
    }
    Chart c("How long £5 lasts: stakes still in play", "paid plays from a new game",
            "share of stakes still in play (%)", 0, longest * 1.1, 0, 100);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QPainterPath line;
        // The curve is a staircase. For each point it runs across at the previous share, then
        // drops straight down to the new one. Shares are fractions scaled to percent, and plays
        // past the axis end are clamped onto it.
        double last = 100;
        line.moveTo(c.px(0), c.py(100));
        for (const auto& [k, share] : curves[i]) {
            const double x = std::min(static_cast<double>(k), longest * 1.1);
            line.lineTo(c.px(x), c.py(last));
            line.lineTo(c.px(x), c.py(100 * share));
            last = 100 * share;
        }
        // The last level is carried on to the right edge of the axis.
        line.lineTo(c.px(longest * 1.1), c.py(last));
        const QColor colour = palette[i % std::size(palette)];
        c.p->setPen(QPen(colour, 2));
        c.p->setBrush(Qt::NoBrush);
        c.p->drawPath(line);
        c.legend(static_cast<int>(i), QString::fromStdString(all[i].strategy), colour);
    }
    return c.save(path, error);
}

} // namespace

bool plots_available() {
    return true;
}

bool write_plots(const std::string& dir, const std::vector<Summary>& all, std::string& error) {
    if (all.empty()) {
        error = "nothing to plot";
        return false;
    }
    // The offscreen platform lets the charts render with no display. A platform the caller has
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because Qt's application object needs its argc and argv to stay valid while
    // it exists.
    static int argc = 1;
    static char name[] = "lodestone-rtp";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // An application is made only when none exists yet, and it is destroyed when this function
    // returns.
    if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    const QString folder = QString::fromStdString(dir);
    if (!QDir().mkpath(folder)) {
        error = "could not make the folder " + dir;
        return false;
    }
    // The && chain stops at the first chart that fails, leaving its message in error. Charts after
    // it are not written.
    return rtp_chart(folder + "/rtp_by_strategy.png", all, error) &&
           payout_chart(folder + "/payout_percent.png", all, error) &&
           survival_chart(folder + "/survival.png", all, error);
}

} // namespace lodestone::rtp
