// The image library: the machine's named pictures, from the folder images/ beside the
// program (images/NAME.png). Start-up only lists the folder; a picture is decoded when it
// is first drawn, or ahead of time on a worker thread for the pictures a board is about to
// show (the main board's, while the splash is up). A picture the library lacks is drawn
// as a plain grey placeholder with its name, and reported once on stderr.
//
// On a high-density screen (pixel ratio above 1) a picture is read from NAME@2x.png where
// the folder has one: twice the pixels each way, drawn at the same size on the board, so
// it stays sharp. Sizes and places on the boards are always in the layouts' pixels.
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
    // pixel_ratio: of the screen the boards are drawn on (the highest, with several).
    explicit ImageLibrary(qreal pixel_ratio = 1) : pixel_ratio_(pixel_ratio) {}
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // Lists every NAME.png of the folder (and NAME@2x.png beside it); returns how many
    // pictures it holds.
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
    // Reads the picture of that (lower-case) name for the screen's pixel ratio.
    QImage read(const std::string& key) const;

    qreal pixel_ratio_;
    std::map<std::string, QString> files_;       // by lower-case name
    std::map<std::string, QString> sharp_files_; // NAME@2x.png, by the same name
    mutable std::map<std::string, QPixmap> pictures_;
    mutable std::set<std::string> reported_;
    // Shared with the worker: the pictures it decoded, not yet taken by the painter, and
    // the ones the painter has taken or decoded itself.
    mutable std::mutex mutex_;
    mutable std::map<std::string, QImage> ahead_;
    mutable std::set<std::string> taken_;
    std::jthread worker_;
};

// A picture's size on the board, in the layouts' pixels, whatever its density.
QSize board_size(const QPixmap& picture);

// The pictures a board shows when it opens: its background and its elements' first pictures
// (a lamp's other picture is decoded when it first lights).
std::vector<std::string> pictures_of(const Board& board);

} // namespace lodestone::desktop
