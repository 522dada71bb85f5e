/*
 * Draws a board from its model and sends its input back to the machine. Text boxes, push buttons
 * and LED lines become child widgets, made once in the constructor and kept in step by
 * sync_widget; every other kind of element is painted straight onto the view by paintEvent, bottom
 * to top. refresh compares the board's revision with the one last shown, takes the board's changes
 * (syncing widgets and gathering a dirty region of painted elements and vacated areas), aims the
 * keyboard focus, then repaints or schedules that region. Presses, keys and typed text all reach
 * the machine through the loop driver's input.
 */
#include "desktop/board_view.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "desktop/colour.hpp"
#include "desktop/image_library.hpp"
#include "desktop/led_display.hpp"
#include "desktop/loop_driver.hpp"
#include "desktop/virtual_keys.hpp"

namespace lodestone::desktop {
namespace {

QRect rect_of(const Area& a) {
    return QRect(a.left, a.top, a.width, a.height);
}

QRect area_of(const Element& e) {
    return rect_of(e.area());
}

QString text_of(const std::string& caption) {
    return QString::fromStdString(caption);
}

Qt::Alignment alignment_of(Align align) {
    switch (align) {
    case Align::left:
        return Qt::AlignLeft;
    case Align::right:
        return Qt::AlignRight;
    case Align::centre:
        break;
    }
    return Qt::AlignHCenter;
}

// A single border: a thin dark line just inside the element, as four one-pixel strips
// (far cheaper to fill than a rectangle is to stroke).
void paint_border(QPainter& painter, const QRect& area) {
    const QColor line(32, 32, 32);
    painter.fillRect(area.left(), area.top(), area.width(), 1, line);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, line);
    painter.fillRect(area.left(), area.top(), 1, area.height(), line);
    painter.fillRect(area.right(), area.top(), 1, area.height(), line);
}

} // namespace

// Points become pixels at 96 dots per inch: 12 points give lround(12 * 96 / 72) = 16 pixels. The
// sans style hint is what Qt falls back on when the family is not installed.
QFont element_font(const Font& font, const QFont& fallback) {
    if (font.points <= 0) return fallback;
    QFont f(QString::fromUtf8(font.family));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

// The shown revision starts one below the board's, so the first refresh never matches it and takes
// the board's pending changes.
BoardView::BoardView(Machine& machine, Board& board, const ImageLibrary& images, LoopDriver& driver,
                     QWidget* parent)
    : QWidget(parent), machine_(machine), board_(board), images_(images), driver_(driver),
      shown_revision_(board.revision() - 1) {
    // paintEvent covers every part it is given with the back colour, the background or an element
    // that hides it, so Qt need not erase the region first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    make_widgets();
    for (auto& [element, widget] : widgets_)
        sync_widget(*element, widget);
    sync_focus();
}

void BoardView::make_widgets() {
    // The element pointers are the keys of widgets_ and are captured by the handlers below, so
    // they must stay valid for as long as the board keeps its elements.
    for (auto& owned : board_.elements()) {
        Element* element = owned.get();
        QWidget* widget = nullptr;
        switch (element->kind()) {
        case ElementKind::led:
            widget = new LedDisplay(this);
            break;
        case ElementKind::textbox: {
            auto* edit = new QLineEdit(this);
            edit->setFont(element_font(element->design().font, font()));
            edit->setAlignment(alignment_of(element->design().align) | Qt::AlignVCenter);
            edit->setReadOnly(element->design().locked);
            // With this filter the board sees each key before the text box does (eventFilter).
            edit->installEventFilter(this);
            connect(edit, &QLineEdit::textEdited, this, [this, element](const QString& text) {
                driver_.input([&] { machine_.type(board_, *element, text.toStdString()); });
            });
            widget = edit;
            break;
        }
        case ElementKind::pushbutton: {
            auto* button = new QPushButton(this);
            button->setFont(element_font(element->design().font, font()));
            // Keys belong to the board, not to a focused button.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this,
                    [this, element] { driver_.input([&] { machine_.press(board_, *element); }); });
            widget = button;
            break;
        }
        default:
            break;
        }
        if (widget) widgets_[element] = widget;
    }
}

void BoardView::sync_widget(const Element& e, QWidget* widget) {
    // Geometry, text and visibility are set only when they differ, so a sync that changes nothing
    // makes the widget do no work.
    if (widget->geometry() != area_of(e)) widget->setGeometry(area_of(e));
    widget->setEnabled(e.enabled());
    switch (e.kind()) {
    case ElementKind::led:
        // Repaints itself only when its caption, colour or flag changed.
        static_cast<LedDisplay*>(widget)->set_look(
            {text_of(e.caption()), to_qcolor(e.colour()), e.flag()});
        break;
    case ElementKind::textbox: {
        auto* edit = static_cast<QLineEdit*>(widget);
        // Setting the same text again would reset the cursor of a box the player is typing in.
        if (edit->text() != text_of(e.caption())) edit->setText(text_of(e.caption()));
        QPalette palette = edit->palette();
        const QColor back =
            e.backcolor() == no_colour ? QColor(Qt::white) : to_qcolor(e.backcolor());
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, back);
            palette.setColor(group, QPalette::Text, to_qcolor(e.forecolor()));
        }
        // The disabled group gets only the back colour, so a disabled box keeps its background
        // while its text takes the style's disabled colour.
        palette.setColor(QPalette::Disabled, QPalette::Base, back);
        edit->setPalette(palette);
        break;
    }
    case ElementKind::pushbutton:
        if (auto* button = static_cast<QPushButton*>(widget);
            button->text() != text_of(e.caption()))
            button->setText(text_of(e.caption()));
        break;
    default:
        break;
    }
    if (widget->isVisibleTo(this) != e.visible()) widget->setVisible(e.visible());
}

void BoardView::sync_focus() {
    // The machine names the element that takes the typing; the keyboard goes there.
    if (Element* wanted = machine_.focus(board_); wanted != focused_) {
        focused_ = wanted;
        if (const auto it = widgets_.find(wanted); it != widgets_.end()) it->second->setFocus();
    }
}

QRegion BoardView::take_changes() {
    const BoardChanges changes = board_.take_changes();
    // A whole-board change syncs every widget and repaints the entire view.
    if (changes.whole) {
        for (auto& [element, widget] : widgets_)
            sync_widget(*element, widget);
        return QRegion(rect());
    }
    QRegion dirty;
    // An element with a widget is only synced, since the widget repaints itself; any other element
    // adds its area to the dirty region.
    for (Element* element : changes.elements) {
        if (const auto it = widgets_.find(element); it != widgets_.end())
            sync_widget(*element, it->second); // a widget draws itself
        else
            dirty += area_of(*element);
    }
    // Vacated areas, where something no longer is, are repainted so that what lies beneath shows
    // again.
    for (const Area& area : changes.vacated)
        dirty += rect_of(area);
    // Clipped to the view, so areas lying partly off the board ask for no painting outside it.
    return dirty & rect();
}

void BoardView::refresh(bool now) {
    if (board_.revision() == shown_revision_) return;
    shown_revision_ = board_.revision();
    const QRegion dirty = take_changes();
    sync_focus();
    if (dirty.isEmpty()) return;
    // repaint paints before returning; update queues the region, and Qt merges it with other
    // pending updates.
    if (now)
        repaint(dirty);
    else
        update(dirty);
}

void BoardView::paintEvent(QPaintEvent* event) {
    // Everything that meets the region is drawn, bottom to top, so that elements lying
    // over one another come out as a whole paint would show them; in each part of the
    // region, drawing starts at the topmost element that hides all of that part.
    QPainter painter(this);
    const QColor back = to_qcolor(board_.window().backcolor);
    const QPixmap* background =
        board_.background().empty() ? nullptr : images_.find(board_.background());
    const auto& elements = board_.elements();
    const int count = static_cast<int>(elements.size());
    // Each rectangle of the region is drawn on its own. With three elements where element 1 is an
    // opaque label covering the rectangle, first stops at 1: neither element 0 nor the background
    // is drawn there.
    for (const QRect& part : event->region()) {
        int first = count - 1;
        while (first >= 0 && !(elements[first]->visible() && hides(*elements[first], part)))
            --first;
        if (first < 0) {
            // The back colour shows only where the background picture does not reach.
            if (!background || !QRect(QPoint(0, 0), board_size(*background)).contains(part))
                painter.fillRect(part, back);
            images_.draw(painter, rect(), board_.background(), part);
            first = 0;
        }
        // The clip keeps elements that reach past this rectangle from drawing outside it.
        painter.setClipRect(part);
        for (int i = first; i < count; ++i) {
            const Element& e = *elements[i];
            if (e.visible() && area_of(e).intersects(part)) paint_element(painter, e);
        }
        painter.setClipping(false);
    }
}

// Only four families of kind can hide a part: a picture with no alpha channel at least as large as
// the area, an opaque label, or a filled rectangle with a back colour; outlines and widget kinds
// never do.
bool BoardView::hides(const Element& e, const QRect& part) const {
    const QRect area = area_of(e);
    if (!area.contains(part)) return false;
    switch (e.kind()) {
    case ElementKind::image:
    case ElementKind::picture:
    case ElementKind::button:
    case ElementKind::reel: {
        const QPixmap* picture = e.picture().empty() ? nullptr : images_.find(e.picture());
        return picture && !picture->hasAlphaChannel() &&
               board_size(*picture).width() >= area.width() &&
               board_size(*picture).height() >= area.height();
    }
    case ElementKind::label:
        return !e.design().transparent && e.backcolor() != no_colour;
    case ElementKind::filled_rect:
        return e.backcolor() != no_colour;
    default:
        return false;
    }
}

void BoardView::paint_element(QPainter& painter, const Element& e) const {
    const QRect area = area_of(e);
    const ElementDesign& design = e.design();
    switch (e.kind()) {
    case ElementKind::image:
    case ElementKind::picture:
    case ElementKind::button:
    case ElementKind::reel:
        images_.draw(painter, area, e.picture());
        if (design.border) paint_border(painter, area);
        break;
    case ElementKind::label:
        paint_label(painter, e, area);
        break;
    case ElementKind::filled_rect:
        if (e.backcolor() != no_colour) painter.fillRect(area, to_qcolor(e.backcolor()));
        paint_border(painter, area);
        break;
    case ElementKind::outline_rect: {
        // Saved and restored so the pen and the empty brush do not carry over to the elements
        // drawn after.
        painter.save();
        const int width = std::max(1, design.border_width);
        painter.setPen(
            QPen(to_qcolor(e.forecolor()), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles the rectangle's edge, so the rectangle is pulled in to keep the stroke
        // inside the area: width 3 gives inset 1 and adjusts the area by (1, 1, -2, -2); width 4
        // gives (2, 2, -2, -2).
        const int inset = width / 2;
        painter.drawRect(area.adjusted(inset, inset, -inset - (width % 2), -inset - (width % 2)));
        painter.restore();
        break;
    }
    case ElementKind::textbox:
    case ElementKind::led:
    case ElementKind::pushbutton:
        break; // widgets of their own
    }
}

void BoardView::paint_label(QPainter& painter, const Element& e, const QRect& area) const {
    const ElementDesign& design = e.design();
    const bool opaque = !design.transparent && e.backcolor() != no_colour;
    if (!opaque) {
        draw_label(painter, e, area);
        return;
    }
    // An opaque label is drawn once for each look it takes and kept as a picture: laying
    // out its text again at every paint costs more than anything else on the board.
    constexpr std::size_t most_kept = 512;
    // Past 512 kept pictures the whole cache is dropped; labels seen afterwards are simply drawn
    // again.
    if (label_pictures_.size() > most_kept) label_pictures_.clear();
    const qreal dpr = devicePixelRatioF();
    // Any change of caption, colours, size or pixel ratio makes a new key and a new picture; older
    // pictures stay until the cache is dropped.
    const LabelLook look{&e, e.caption(), e.backcolor(), e.forecolor(), area.width(), area.height(),
                         dpr};
    auto [at, made] = label_pictures_.try_emplace(look);
    if (made) {
        // Made in device pixels: a 100 by 20 area at ratio 2 becomes a 200 by 40 pixmap that still
        // draws at 100 by 20.
        at->second = QPixmap(area.size() * dpr);
        at->second.setDevicePixelRatio(dpr);
        QPainter picture(&at->second);
        // Shifted so draw_label can use the area's board coordinates unchanged.
        picture.translate(-area.topLeft());
        draw_label(picture, e, area);
    }
    painter.drawPixmap(area.topLeft(), at->second);
}

void BoardView::draw_label(QPainter& painter, const Element& e, const QRect& area) const {
    const ElementDesign& design = e.design();
    if (!design.transparent && e.backcolor() != no_colour)
        painter.fillRect(area, to_qcolor(e.backcolor()));
    painter.save();
    painter.setFont(element_font(design.font, font()));
    painter.setPen(to_qcolor(e.forecolor()));
    // Text set against one side of a coloured box keeps a margin from the box's edge.
    const bool boxed = !design.transparent && e.backcolor() != no_colour;
    // Side-aligned text in a coloured box sits 5 pixels from the edge; centred or unboxed text
    // gets 2.
    const int inset = boxed && design.align != Align::centre ? 5 : 2;
    painter.drawText(area.adjusted(inset, 1, -inset, -1),
                     alignment_of(design.align) | Qt::AlignVCenter | Qt::TextWordWrap,
                     text_of(e.caption()));
    painter.restore();
    if (design.border) paint_border(painter, area);
}

Element* BoardView::element_at(QPoint point) const {
    const auto& elements = board_.elements();
    // Elements later in the list are painted above earlier ones, so the search runs from the end
    // and the first hit is the topmost; widget and disabled elements count as hits too.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Element& e = **it;
        if (e.visible() && area_of(e).contains(point)) return &e;
    }
    return nullptr;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    Element* element = element_at(event->position().toPoint());
    // A disabled element takes the press and does nothing with it.
    if (!element || !element->enabled()) return;
    driver_.input([&] { machine_.press(board_, *element); });
}

void BoardView::forward_key(const QKeyEvent& event) {
    const int code = virtual_key(event.key(), event.modifiers());
    // Keys that virtual_key gives no code for (0) are dropped.
    if (code == 0) return;
    driver_.input([&] { machine_.key(board_, code); });
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    // A key a focused text box let through has reached the board already.
    const QWidget* focus = QApplication::focusWidget();
    // When a child text box has the focus, the filter has already passed its key to the machine; a
    // key the box then leaves unused comes up here and would otherwise reach the machine twice.
    if (focus && focus != this && isAncestorOf(focus)) return;
    forward_key(*event);
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    // A text box with the focus: the board sees the key first, then the box types it.
    if (event->type() == QEvent::KeyPress) forward_key(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

} // namespace lodestone::desktop
