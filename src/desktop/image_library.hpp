// The image library: the machine's named pictures, loaded once at start-up from the
// folder images/ beside the program (images/NAME.png). A picture the library lacks is
// drawn as a plain grey placeholder with its name, and reported once on stderr.
#pragma once

#include <QPixmap>
#include <QString>
#include <map>
#include <set>
#include <string>

class QPainter;
class QRect;
class QPoint;

namespace lodestone::desktop {

class ImageLibrary {
  public:
    // Loads every NAME.png of the folder; returns how many pictures it holds.
    int load_folder(const QString& folder);

    // nullptr when the library has no such picture (reported once).
    const QPixmap* find(const std::string& name) const;
    std::size_t size() const { return images_.size(); }

    // Draws the picture at its own size from the rectangle's top-left corner, clipped to
    // the rectangle; a missing one fills the rectangle with its placeholder.
    void draw(QPainter& painter, const QRect& area, const std::string& name) const;

  private:
    std::map<std::string, QPixmap> images_; // by lower-case name
    mutable std::set<std::string> reported_;
};

} // namespace lodestone::desktop
