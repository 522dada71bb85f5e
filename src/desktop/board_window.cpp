/*
 * A board's top-level window: an optional menu bar above a BoardView of fixed size, placed once on
 * its first showing and kept above its owner while that owner shows. Activation, deactivation and
 * the close box become machine calls through the loop driver; activation changes that a message
 * box opened by a running machine handler causes are held back. refresh updates the title, then
 * hands on to the view.
 */
#include "desktop/board_window.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "desktop/board_view.hpp"
#include "desktop/image_library.hpp"
#include "desktop/loop_driver.hpp"
#include "desktop/main_menu.hpp"
#include "desktop/window_geometry.hpp"

namespace lodestone::desktop {

BoardWindow::BoardWindow(Machine& machine, Board& board, const ImageLibrary& images,
                         LoopDriver& driver, QWidget* opener)
    : QWidget(nullptr, window_flags(board.window())), machine_(machine), board_(board),
      driver_(driver), opener_(opener) {
    // Closing never deletes the window; closeEvent leaves the closing to the machine.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes exactly the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (board.window().has_menu) {
        menu_ = new MainMenu(machine, driver, this);
        layout->setMenuBar(menu_);
    }
    view_ = new BoardView(machine, board, images, driver, this);
    const QPixmap* background =
        board.background().empty() ? nullptr : images.find(board.background());
    view_->setFixedSize(client_size(board, background ? board_size(*background) : QSize()));
    layout->addWidget(view_);
    // Focusing the window gives the keyboard to the view.
    setFocusProxy(view_);
    setWindowTitle(QString::fromStdString(board.caption()));
}

void BoardWindow::refresh(bool now) {
    const QString title = QString::fromStdString(board_.caption());
    if (windowTitle() != title) setWindowTitle(title);
    view_->refresh(now);
}

void BoardWindow::place() {
    // Sized first, so the width and height used for centring are final.
    adjustSize();
    QRect around;
    // Centred on the opener's frame when the board does not ask for the screen and the opener
    // shows; otherwise on the opener's screen, or the primary screen, without its panels.
    if (!board_.window().centre_on_screen && opener_ && opener_->isVisible())
        around = opener_->frameGeometry();
    else if (const QScreen* screen = opener_ ? opener_->screen() : QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    if (around.isValid()) move(around.center() - QPoint(width() / 2, height() / 2));
    placed_ = true;
}

void BoardWindow::show_board() {
    if (!placed_) place();
    // Not a child of its owner, which may close first: only kept above it by the window
    // manager, while the owner shows.
    winId();
    if (QWindow* own = windowHandle())
        own->setTransientParent(owner_ && owner_->isVisible() ? owner_->windowHandle() : nullptr);
    show();
    raise();
    activateWindow();
    view_->setFocus();
}

bool BoardWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate: {
        // An activation while the driver is busy, or right after a message box took the focus, is
        // the return from that box and is not reported again.
        const bool back_from_message_box = lost_to_message_box_ || driver_.busy();
        lost_to_message_box_ = false;
        if (!back_from_message_box) driver_.input([this] { machine_.activate(board_); });
        break;
    }
    case QEvent::WindowDeactivate:
        // A message box opens only inside a handler of the machine.
        if (driver_.busy())
            lost_to_message_box_ = true;
        else
            driver_.input([this] { machine_.deactivate(board_); });
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    // The machine decides whether and how its windows close.
    event->ignore();
    driver_.input([this] { machine_.close_request(board_); });
}

} // namespace lodestone::desktop
