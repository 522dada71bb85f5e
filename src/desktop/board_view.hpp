// One view draws any board of the machine from its model: the background picture, the
// picture elements, labels, shapes, text boxes, push buttons and LED lines, each where
// and as the board says. Presses on its elements, its key presses and the text typed
// into its text boxes go back to the machine.
#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "machine/machine.hpp"

class QKeyEvent;

namespace lodestone::desktop {

class ImageLibrary;
class LoopDriver;

class BoardView : public QWidget {
  public:
    BoardView(Machine& machine, Board& board, const ImageLibrary& images, LoopDriver& driver,
              QWidget* parent = nullptr);

    Board& board() const { return board_; }

    // Brings the view up to the board's model when the board changed since the last
    // time, repainting only what changed; now = paint before returning instead of at the
    // next paint event.
    void refresh(bool now);
    // Takes the board's changes into the widgets and returns the part of the view to
    // paint again for them.
    QRegion take_changes();

    // The topmost visible element under a point of the view (nullptr for none).
    Element* element_at(QPoint point) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void make_widgets();
    void sync_widget(const Element& element, QWidget* widget);
    void sync_focus();
    void paint_element(QPainter& painter, const Element& element) const;
    // Whether the element, drawn, covers every pixel of the part.
    bool hides(const Element& element, const QRect& part) const;
    void paint_label(QPainter& painter, const Element& element, const QRect& area) const;
    void draw_label(QPainter& painter, const Element& element, const QRect& area) const;
    // The board sees every key before its elements do.
    void forward_key(const QKeyEvent& event);

    Machine& machine_;
    Board& board_;
    const ImageLibrary& images_;
    LoopDriver& driver_;
    std::map<Element*, QWidget*> widgets_; // text boxes, push buttons, LED lines
    Element* focused_ = nullptr;           // the element last given the keyboard
    std::uint64_t shown_revision_;
    // Opaque labels as drawn, for each look they have shown.
    using LabelLook = std::tuple<const Element*, std::string, Colour, Colour, int, int, qreal>;
    mutable std::map<LabelLook, QPixmap> label_pictures_;
};

// The element's font: its own family at its size in points (the layouts are drawn at 96
// dots per inch), falling back to a sans font where the family is not installed; points
// 0 is the given default font.
QFont element_font(const Font& font, const QFont& fallback);

} // namespace lodestone::desktop
