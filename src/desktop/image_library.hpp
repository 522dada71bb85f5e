// The image library: the machine's named pictures, from the folder images/ beside the
// program (images/NAME.png). Start-up only lists the folder; a picture is decoded when it
// is first drawn, or ahead of time on a worker thread for the pictures a board is about to
// show (the main board's, while the splash is up). A picture the library lacks is drawn
// as a plain grey placeholder with its name, and reported once on stderr.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class QPainter;
class QRect;
class QPoint;

namespace lodestone {
class Board;
}

namespace lodestone::desktop {

class ImageLibrary {
  public:
    ImageLibrary() = default;
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // Lists every NAME.png of the folder; returns how many pictures it holds.
    int load_folder(const QString& folder);
    // Decodes these pictures on a worker thread, so that drawing them first costs nothing.
    void decode_ahead(const std::vector<std::string>& names);

    // nullptr when the library has no such picture (reported once) or it cannot be read.
    const QPixmap* find(const std::string& name) const;
    std::size_t size() const { return files_.size(); }
    // How many pictures have been decoded so far.
    std::size_t decoded() const;

    // Draws the picture at its own size from the rectangle's top-left corner, clipped to
    // the rectangle; a missing one fills the rectangle with its placeholder. With `only`,
    // just the part inside it is drawn.
    void draw(QPainter& painter, const QRect& area, const std::string& name) const;
    void draw(QPainter& painter, const QRect& area, const std::string& name,
              const QRect& only) const;

  private:
    void decode_all(std::stop_token stop, std::vector<std::string> names);

    std::map<std::string, QString> files_; // by lower-case name
    mutable std::map<std::string, QPixmap> pictures_;
    mutable std::set<std::string> reported_;
    // Shared with the worker: the pictures it decoded, not yet taken by the painter, and
    // the ones the painter has taken or decoded itself.
    mutable std::mutex mutex_;
    mutable std::map<std::string, QImage> ahead_;
    mutable std::set<std::string> taken_;
    std::jthread worker_;
};

// The pictures a board shows when it opens: its background and its elements' first pictures
// (a lamp's other picture is decoded when it first lights).
std::vector<std::string> pictures_of(const Board& board);

} // namespace lodestone::desktop
