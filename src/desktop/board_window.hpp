// A board's top-level window: its frame, title and fixed size, the main board's menu bar,
// and the window's own events (activation, focus loss, the close box) for the machine.
#pragma once

#include <QPointer>
#include <QWidget>

#include "machine/machine.hpp"

namespace lodestone::desktop {

class BoardView;
class ImageLibrary;
class LoopDriver;
class MainMenu;

class BoardWindow : public QWidget {
  public:
    // opener: the window that opens this one, which it is centred on.
    BoardWindow(Machine& machine, Board& board, const ImageLibrary& images, LoopDriver& driver,
                QWidget* opener);

    Board& board() const { return board_; }
    BoardView& view() const { return *view_; }

    // Brings title, menu marks and view up to the board's model.
    void refresh(bool now);
    // Shows the window (placed the first time), in front and active.
    void show_board();
    // The window this one stays above (transient for), from its next showing on.
    void set_owner(QWidget* owner) { owner_ = owner; }
    QWidget* owner() const { return owner_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void place();

    Machine& machine_;
    Board& board_;
    LoopDriver& driver_;
    BoardView* view_;
    MainMenu* menu_ = nullptr;
    QPointer<QWidget> opener_;
    QPointer<QWidget> owner_;
    bool placed_ = false;
    // The window lost the focus to a message box of the machine: getting it back when
    // the box closes is no new activation.
    bool lost_to_message_box_ = false;
};

} // namespace lodestone::desktop
