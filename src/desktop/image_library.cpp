#include "desktop/image_library.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <iostream>

#include "core/surface.hpp"

namespace lodestone::desktop {

int ImageLibrary::load_folder(const QString& folder) {
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({"*.png"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        QPixmap picture;
        if (!picture.load(file.absoluteFilePath())) {
            std::cerr << "lodestone: cannot read picture " << file.absoluteFilePath().toStdString()
                      << "\n";
            continue;
        }
        images_[lower(file.completeBaseName().toStdString())] = picture;
    }
    if (images_.empty())
        std::cerr << "lodestone: no pictures in " << dir.absolutePath().toStdString()
                  << "; the boards show placeholders\n";
    return static_cast<int>(images_.size());
}

const QPixmap* ImageLibrary::find(const std::string& name) const {
    const auto it = images_.find(lower(name));
    if (it != images_.end()) return &it->second;
    if (reported_.insert(lower(name)).second)
        std::cerr << "lodestone: the image library has no picture \"" << name << "\"\n";
    return nullptr;
}

void ImageLibrary::draw(QPainter& painter, const QRect& area, const std::string& name) const {
    if (name.empty() || area.isEmpty()) return;
    painter.save();
    painter.setClipRect(area);
    if (const QPixmap* picture = find(name)) {
        painter.drawPixmap(area.topLeft(), *picture);
    } else {
        painter.fillRect(area, QColor(128, 128, 128));
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWrapAnywhere,
                         QString::fromStdString(name));
    }
    painter.restore();
}

} // namespace lodestone::desktop
