/*
 * Lists the picture folder once and then turns names into pixmaps on demand, with an optional
 * worker thread decoding a start-up batch ahead. Every lookup lower-cases the name, so "Reel.PNG"
 * and "reel" are the same picture. find() first takes a picture the worker left in ahead_, and
 * only reads the file itself when none is waiting. mutex_ guards ahead_ and taken_, which the
 * painter and the worker share. load_folder() must run before decode_ahead() and find(), because
 * the worker reads files_ and sharp_files_ without the lock.
 */
#include "desktop/image_library.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <iostream>
#include <string_view>

#include "core/surface.hpp"

namespace lodestone::desktop {

namespace {

// Draws the piece `source` of the picture (in board pixels) with the picture's corner at
// `at`.
void draw_piece(QPainter& painter, QPoint at, const QPixmap& picture, const QRect& source) {
    // At ratio 2 the source rectangle is scaled to picture pixels: board piece (10,5,20,20) reads
    // pixels (20,10,40,40) and fills a 20x20 board area.
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1) {
        painter.drawPixmap(source.topLeft() + at, picture, source);
        return;
    }
    const QRectF pixels(QPointF(source.topLeft()) * ratio, QSizeF(source.size()) * ratio);
    painter.drawPixmap(QRectF(source.topLeft() + at, source.size()), picture, pixels);
}

} // namespace

// A 200x100-pixel picture at ratio 2 is 100x50 on the board.
QSize board_size(const QPixmap& picture) {
    return picture.deviceIndependentSize().toSize();
}

ImageLibrary::~ImageLibrary() = default; // the worker stops at its next picture and joins

int ImageLibrary::load_folder(const QString& folder) {
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({"*.png"}, QDir::Files, QDir::Name);
    constexpr std::string_view sharp = "@2x";
    for (const QFileInfo& file : files) {
        const std::string name = lower(file.completeBaseName().toStdString());
        if (name.ends_with(sharp))
            sharp_files_[name.substr(0, name.size() - sharp.size())] = file.absoluteFilePath();
        else
            files_[name] = file.absoluteFilePath();
    }
    // A sharp picture counts only beside its ordinary one.
    std::erase_if(sharp_files_,
                  [this](const auto& sharp_file) { return !files_.contains(sharp_file.first); });
    if (files_.empty())
        std::cerr << "lodestone: no pictures in " << dir.absolutePath().toStdString()
                  << "; the boards show placeholders\n";
    // Sharp pictures are not counted.
    return static_cast<int>(files_.size());
}

void ImageLibrary::decode_ahead(const std::vector<std::string>& names) {
    // Only the first call starts a worker; later calls do nothing. Names the folder lacks are
    // dropped first, so the worker's files_.at() always finds its key.
    if (worker_.joinable()) return; // one batch, at start-up
    std::vector<std::string> known;
    for (const std::string& name : names)
        if (files_.count(lower(name))) known.push_back(lower(name));
    worker_ =
        std::jthread([this](std::stop_token stop,
                            std::vector<std::string> batch) { decode_all(stop, std::move(batch)); },
                     std::move(known));
}

void ImageLibrary::decode_all(std::stop_token stop, std::vector<std::string> names) {
    for (const std::string& name : names) {
        if (stop.stop_requested()) return;
        {
            const std::lock_guard lock(mutex_);
            if (taken_.count(name) || ahead_.count(name)) continue;
        }
        // The lists of files do not change once the folder is listed.
        QImage picture = read(name);
        const std::lock_guard lock(mutex_);
        // find() may have taken this name during the read; storing it then would leave a copy
        // nobody collects.
        if (!taken_.count(name)) ahead_.emplace(name, std::move(picture));
    }
}

QImage ImageLibrary::read(const std::string& key) const {
    const auto sharp = pixel_ratio_ > 1 ? sharp_files_.find(key) : sharp_files_.end();
    if (sharp == sharp_files_.end()) return QImage(files_.at(key));
    QImage picture(sharp->second);
    if (picture.isNull()) return QImage(files_.at(key)); // unreadable: the ordinary one will do
    picture.setDevicePixelRatio(2);
    return picture;
}

std::size_t ImageLibrary::decoded() const {
    const std::lock_guard lock(mutex_);
    return pictures_.size() + ahead_.size();
}

const QPixmap* ImageLibrary::find(const std::string& name) const {
    const std::string key = lower(name);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        const auto file = files_.find(key);
        if (file == files_.end()) {
            // insert() reports a new key only once, so each missing name is printed a single time.
            if (reported_.insert(key).second)
                std::cerr << "lodestone: the image library has no picture \"" << name << "\"\n";
            return nullptr;
        }
        QImage picture;
        {
            const std::lock_guard lock(mutex_);
            // Marking the name as taken under the lock keeps the worker from storing it after this
            // point.
            taken_.insert(key);
            if (const auto ready = ahead_.find(key); ready != ahead_.end()) {
                picture = std::move(ready->second);
                ahead_.erase(ready);
            }
        }
        if (picture.isNull()) picture = read(key);
        if (picture.isNull())
            std::cerr << "lodestone: cannot read picture " << file->second.toStdString() << "\n";
        // A failed read is kept as a null pixmap, so the file is not read again.
        it = pictures_.emplace(key, QPixmap::fromImage(std::move(picture))).first;
    }
    // An unreadable picture stays a null one: drawn as a placeholder, read only once.
    return it->second.isNull() ? nullptr : &it->second;
}

void ImageLibrary::draw(QPainter& painter, const QRect& area, const std::string& name,
                        const QRect& only) const {
    // With area (100,100,50,50) and only (120,0,100,500), part is (120,100,30,50). The source is
    // then (20,0,30,50), cut to the picture's size.
    const QRect part = area & only;
    if (name.empty() || part.isEmpty()) return;
    const QPixmap* picture = find(name);
    if (!picture) {
        painter.save();
        // The placeholder is drawn for the whole area but clipped to the part, so its text stays
        // where a full draw would put it.
        painter.setClipRect(part);
        draw(painter, area, name);
        painter.restore();
        return;
    }
    // The piece of the picture that lands on the part, where the picture reaches it.
    const QRect source =
        part.translated(-area.topLeft()) & QRect(QPoint(0, 0), board_size(*picture));
    if (!source.isEmpty()) draw_piece(painter, area.topLeft(), *picture, source);
}

void ImageLibrary::draw(QPainter& painter, const QRect& area, const std::string& name) const {
    if (name.empty() || area.isEmpty()) return;
    if (const QPixmap* picture = find(name)) {
        // Only the part of the picture that falls inside the rectangle: no clip needed.
        const QRect source =
            QRect(QPoint(0, 0), area.size()) & QRect(QPoint(0, 0), board_size(*picture));
        draw_piece(painter, area.topLeft(), *picture, source);
        return;
    }
    painter.save();
    // IntersectClip keeps any clip the caller already set.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, QColor(128, 128, 128));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWrapAnywhere, QString::fromStdString(name));
    painter.restore();
}

std::vector<std::string> pictures_of(const Board& board) {
    // The background comes first even when empty; decode_ahead() drops names the folder lacks.
    std::vector<std::string> names{board.window().background};
    for (const auto& element : board.elements())
        if (*element->design().picture) names.emplace_back(element->design().picture);
    return names;
}

} // namespace lodestone::desktop
