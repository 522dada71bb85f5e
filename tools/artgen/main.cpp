// artgen: draws every picture of the image library into OUTDIR/NAME.png and NAME@2x.png.
//   artgen OUTDIR    draw the pictures
//   artgen --list    print "name width height" for every picture
//   artgen --icons OUTDIR   draw the launcher icon as OUTDIR/SIZExSIZE/apps/lodestone.png

#include "catalogue.hpp"
#include "icon.hpp"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <set>
#include <string>

namespace art = lodestone::art;

namespace {

// The launcher icon at the hicolor theme's usual sizes.
int draw_icons(const QString& folder) {
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(dir) || !art::draw_icon(size).save(dir + "/lodestone.png", "PNG")) {
            std::fprintf(stderr, "artgen: cannot write the icon into %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}

// PNG files are written without compression (quality 100): a few megabytes on disk, and
// the game decodes each in about half the time it takes to inflate a compressed one.
constexpr int uncompressed = 100;

bool fully_opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

// Every picture is drawn once for ordinary screens and once at twice the pixels for
// high-density ones (NAME@2x.png, which the game takes there), by the same drawing function:
// the painter works in the picture's own size and the image's pixel ratio scales it.
struct Density {
    qreal scale;
    const char* suffix;
};
constexpr Density densities[] = {
    {1, ""},    // 96 dots per inch
    {2, "@2x"}, // high density
};

QImage draw(const art::Picture& pic, qreal scale) {
    QImage image(QSize(pic.width, pic.height) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        pic.draw(p, QSize(pic.width, pic.height));
    }
    // A picture with no see-through pixel is written without an alpha channel: a
    // smaller file that the game decodes faster and draws as an opaque picture.
    if (fully_opaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--icons")) return draw_icons(args[2]);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR | artgen --list | artgen --icons OUTDIR\n");
        return 2;
    }

    std::set<std::string> seen;
    for (const art::Picture& pic : art::catalogue()) {
        if (!seen.insert(pic.name).second) {
            std::fprintf(stderr, "artgen: picture %s is listed twice\n", pic.name);
            return 1;
        }
    }

    if (args[1] == QLatin1String("--list")) {
        for (const art::Picture& pic : art::catalogue())
            std::printf("%s %d %d\n", pic.name, pic.width, pic.height);
        return 0;
    }

    const QDir out(args[1]);
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(out.absolutePath()));
        return 1;
    }
    for (const art::Picture& pic : art::catalogue()) {
        for (const Density& density : densities) {
            const QString file =
                out.filePath(QString::fromUtf8(pic.name) + density.suffix + QStringLiteral(".png"));
            if (!draw(pic, density.scale).save(file, "PNG", uncompressed)) {
                std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    std::printf("artgen: %zu pictures in %s\n", art::catalogue().size(),
                qPrintable(out.absolutePath()));
    return 0;
}
