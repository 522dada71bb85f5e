/*
 * Holds a board's live state: elements built from design rows, named timers registered with the
 * event loop, and a change record taken by the drawing side. Setters compare before assigning and
 * report through note_changed, or note_vacated then note_changed for moves. Restores, background
 * changes and window state changes report the whole board.
 */
#include "core/surface.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace lodestone {

// Casts through unsigned char, since std::tolower on a negative char is undefined.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reports the whole board; at construction the changes already start whole, so this only bumps the
// revision.
void Element::restore() {
    const ElementDesign& d = *design_;
    name_ = d.name;
    picture_ = d.picture;
    caption_ = d.caption;
    enabled_ = d.enabled;
    visible_ = d.visible;
    backcolor_ = d.backcolor;
    forecolor_ = d.forecolor;
    flag_ = false;
    left_ = d.left;
    top_ = d.top;
    width_ = d.width;
    height_ = d.height;
    board_->note_whole();
}

// The old area is noted first: moving left from 10 to 20 marks the rectangle at 10 as vacated.
void Element::move(int& field, int value) {
    if (field == value) return;
    board_->note_vacated(*this);
    field = value;
    board_->note_changed(*this);
}

Board::Board(const WindowDesign& window, const std::vector<ElementDesign>& elements,
             const std::vector<TimerDesign>& timers, EventLoop& loop)
    : window_(&window), name_(window.name), loop_(loop), caption_(window.caption),
      background_(window.background) {
    for (const ElementDesign& design : elements) {
        // A second element of the same name would hide the first from every lookup.
        if (!by_name_.emplace(lower(design.name), elements_.size()).second)
            throw std::logic_error("element " + std::string(design.name) + " of board " + name_ +
                                   " is named twice");
        elements_.push_back(std::make_unique<Element>(*this, design));
    }
    for (const TimerDesign& design : timers) {
        // Elements and timers share one name space: BOARD.NAME.PROPERTY reaches either.
        if (by_name_.count(lower(design.name)) ||
            !timer_by_name_.emplace(lower(design.name), timers_.size()).second)
            throw std::logic_error("timer " + std::string(design.name) + " of board " + name_ +
                                   " is named twice");
        // Every timer is registered here; whether it runs is settled by mark_open.
        timers_.push_back({loop.add_timer(name_, design.name, design.interval_ms), &design});
    }
}

Element* Board::find(const std::string& name) {
    const auto it = by_name_.find(lower(name));
    return it == by_name_.end() ? nullptr : elements_[it->second].get();
}

Element& Board::element(const std::string& name) {
    Element* found = find(name);
    if (!found) throw std::logic_error("no element " + name + " on board " + name_);
    return *found;
}

TimerId Board::find_timer(const std::string& name) const {
    const auto it = timer_by_name_.find(lower(name));
    return it == timer_by_name_.end() ? TimerId{} : timers_[it->second].id;
}

TimerId Board::timer(const std::string& name) const {
    const TimerId id = find_timer(name);
    if (!id.valid()) throw std::logic_error("no timer " + name + " on board " + name_);
    return id;
}

// noted_ keeps each element listed only once, and once the board is wholly changed no list is
// kept.
void Board::note_changed(Element& element) {
    touch();
    if (changes_.whole || element.noted_) return;
    element.noted_ = true;
    changes_.elements.push_back(&element);
}

void Board::note_vacated(const Element& element) {
    // Moves nobody takes would pile up: past this many, everything is drawn again.
    constexpr std::size_t most_vacated = 64;
    touch();
    if (changes_.whole) return;
    // With 64 areas already listed, the next move marks the whole board changed instead of adding
    // a 65th.
    if (changes_.vacated.size() >= most_vacated)
        note_whole();
    else
        changes_.vacated.push_back(element.area());
}

// noted_ is cleared before the list is dropped, or those elements could never be listed again.
void Board::note_whole() {
    touch();
    if (changes_.whole) return;
    for (Element* element : changes_.elements)
        element->noted_ = false;
    changes_ = {true, {}, {}};
}

// Flags are cleared so elements changed later are listed again. The first take after construction
// is whole.
BoardChanges Board::take_changes() {
    BoardChanges taken = std::move(changes_);
    changes_ = {};
    for (Element* element : taken.elements)
        element->noted_ = false;
    return taken;
}

// A caption change only bumps the revision and enters no change record.
void Board::set_caption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    touch();
}

void Board::set_background(const std::string& picture) {
    if (background_ == picture) return;
    background_ = picture;
    note_whole();
}

void Board::mark_open() {
    for (auto& element : elements_)
        element->restore();
    for (const BoardTimer& t : timers_) {
        // Each timer is stopped and given back its design interval, so any interval set in between
        // is lost.
        loop_.stop(t.id);
        loop_.set_interval(t.id, t.design->interval_ms);
        if (t.design->enabled) loop_.start(t.id);
    }
    caption_ = window_->caption;
    background_ = window_->background;
    open_ = true;
    note_whole();
}

void Board::mark_shown(bool shown) {
    shown_ = shown;
    note_whole();
}

void Board::mark_closed() {
    for (const BoardTimer& t : timers_)
        loop_.stop(t.id);
    open_ = false;
    shown_ = false;
    note_whole();
}

} // namespace lodestone
