// The board surface: what a window of the machine shows and what the rules drive.
//
// A board is data. Its elements (pictures used as lamps and buttons, labels, text boxes,
// the LED line, shapes) keep their design state in a table; opening the window brings
// every element back to that state. The desktop layer only draws what is here and hands
// presses back; every change bumps the board's revision and is noted among the board's
// changes (take_changes), so that only what changed is drawn again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/event_loop.hpp"

namespace lodestone {

// Colours are 24-bit &HBBGGRR values: blue, green, red bytes.
using Colour = std::uint32_t;
constexpr Colour no_colour = 0xFFFFFFFFu;
// The system's window-text colour (black on the desktops we run on).
constexpr Colour window_text = 0x000000;

enum class ElementKind {
    image,       // a picture that takes no part in play (logo, frames, panels)
    picture,     // a picture element that raises press events
    button,      // a picture element with a lit and a dark image
    reel,        // a reel window: raises a click event instead of a press
    label,       // text on a back colour
    textbox,     // editable text
    led,         // the LED message line
    filled_rect, // a filled rectangle shape
    outline_rect,
    pushbutton, // a plain push button with a caption
};

enum class Align { left, centre, right };

struct Font {
    const char* family = "Arial";
    double points = 0; // 0: the window's default font
    bool bold = false;
    bool underline = false;
};

// One row of a board's design table.
struct ElementDesign {
    const char* name;
    ElementKind kind;
    int left, top, width, height;
    const char* picture = "";     // initial picture (image library name)
    const char* caption = "";     // labels, text boxes, LED lines, push buttons
    Colour backcolor = no_colour; // labels, text boxes, shapes
    Colour forecolor = window_text;
    bool enabled = true;
    bool visible = true;
    const char* lit = "";  // buttons: lit image
    const char* dark = ""; // buttons: dark image
    Font font = {};
    bool border = false;
    Align align = Align::centre;
    bool transparent = false;
    int border_width = 1; // outlined shapes
    bool locked = false;  // text boxes: display only, the player cannot type in it
};

struct TimerDesign {
    const char* name;
    int interval_ms;
    bool enabled;
};

struct WindowDesign {
    const char* name;      // the board's name, as its window is known
    const char* caption;   // the design title
    int width, height;     // outer size
    bool has_menu = false; // the main board's menu bar
    bool close_box = true;
    bool minimise = false;
    bool movable = true;
    bool frameless = false;
    bool in_taskbar = false;
    const char* background = ""; // background picture
    Colour backcolor = 0xC0C0C0;
    bool centre_on_screen = false; // otherwise centred on the window that opens it
};

class Board;
class Element;

// A rectangle of a board, in its client area's pixels.
struct Area {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Area&, const Area&) = default;
};

// What changed on a board since the changes were last taken.
struct BoardChanges {
    bool whole = false;             // everything: the board was opened, shown or repainted
    std::vector<Element*> elements; // each changed element once, in the order of change
    std::vector<Area> vacated;      // where elements stood before they moved or resized
};

class Element {
  public:
    Element(Board& board, const ElementDesign& design) : board_(&board), design_(&design) {
        restore();
    }
    const ElementDesign& design() const { return *design_; }
    const std::string& name() const { return name_; }
    ElementKind kind() const { return design_->kind; }

    // Back to the design state (the window was opened).
    void restore();

    const std::string& picture() const { return picture_; }
    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }
    const std::string& caption() const { return caption_; }
    Colour backcolor() const { return backcolor_; }
    Colour forecolor() const { return forecolor_; }
    Colour colour() const { return colour_; } // an LED line's active colour
    bool flag() const { return flag_; }       // an LED line's boolean property
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Area area() const { return {left_, top_, width_, height_}; }

    void show(const std::string& picture) { change(picture_, picture); }
    // A picture named in a design table: compared in place, copied only when it changes.
    void show(const char* picture) { change(picture_, picture); }
    void light() { show(design_->lit); }
    void darken() { show(design_->dark); }
    bool lit() const { return picture_ == design_->lit; }
    void enable() { change(enabled_, true); }
    void disable() { change(enabled_, false); }
    void set_enabled(bool on) { change(enabled_, on); }
    void set_visible(bool on) { change(visible_, on); }
    void set_caption(const std::string& text) { change(caption_, text); }
    void set_backcolor(Colour c) { change(backcolor_, c); }
    void set_forecolor(Colour c) { change(forecolor_, c); }
    void set_colour(Colour c) { change(colour_, c); }
    void set_flag(bool on) { change(flag_, on); }
    void set_left(int v) { move(left_, v); }
    void set_top(int v) { move(top_, v); }
    void set_width(int v) { move(width_, v); }
    void set_height(int v) { move(height_, v); }

  private:
    friend class Board;
    template <class T, class U> void change(T& field, const U& value);
    void move(int& field, int value);

    Board* board_;
    const ElementDesign* design_;
    std::string name_;
    std::string picture_, caption_;
    bool enabled_ = true, visible_ = true, flag_ = false;
    Colour backcolor_ = no_colour, forecolor_ = window_text, colour_ = 0x0000FF;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool noted_ = false; // among the board's changed elements
};

struct BoardTimer {
    TimerId id;
    const TimerDesign* design;
};

class Board {
  public:
    Board(const WindowDesign& window, const std::vector<ElementDesign>& elements,
          const std::vector<TimerDesign>& timers, EventLoop& loop);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const std::string& name() const { return name_; }
    const WindowDesign& window() const { return *window_; }

    Element& element(const std::string& name); // throws on an unknown name
    Element* find(const std::string& name);    // case-insensitive, nullptr when unknown
    std::vector<std::unique_ptr<Element>>& elements() { return elements_; }
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

    TimerId timer(const std::string& name) const; // throws on an unknown name
    TimerId find_timer(const std::string& name) const;
    const std::vector<BoardTimer>& timers() const { return timers_; }

    // Window state. Opening (loading) restores every element and timer to its design.
    bool open() const { return open_; }
    bool shown() const { return shown_; }
    const std::string& caption() const { return caption_; }
    void set_caption(const std::string& c);
    void mark_open(); // loaded: elements and timers back to their design
    void mark_shown(bool shown);
    void mark_closed(); // unloaded: its timers stop
    const std::string& background() const { return background_; }
    void set_background(const std::string& picture);

    // Bumped by every change to the board or its elements.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

    // What changed since the last call, and starts noting afresh. Changes nobody takes stay
    // bounded: past a few dozen moves the board counts as wholly changed.
    BoardChanges take_changes();
    // The element's look changed (it is drawn again where it stands).
    void note_changed(Element& element);
    // The element is about to move or resize: where it stands now is drawn again too.
    void note_vacated(const Element& element);
    // Everything is drawn again.
    void note_whole();

  private:
    const WindowDesign* window_;
    std::string name_;
    EventLoop& loop_;
    std::vector<std::unique_ptr<Element>> elements_;
    std::map<std::string, std::size_t> by_name_;
    std::vector<BoardTimer> timers_;
    std::map<std::string, std::size_t> timer_by_name_;
    bool open_ = false, shown_ = false;
    std::string caption_;
    std::string background_;
    std::uint64_t revision_ = 0;
    BoardChanges changes_{true, {}, {}};
};

template <class T, class U> void Element::change(T& field, const U& value) {
    if (field == value) return;
    field = value;
    board_->note_changed(*this);
}

std::string lower(std::string text);

} // namespace lodestone
