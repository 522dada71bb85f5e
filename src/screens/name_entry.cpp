#include "screens/name_entry.hpp"

#include <algorithm>

#include "core/led_characters.hpp"
#include "core/money.hpp"
#include "machine/state_files.hpp"
#include "screens/highscores.hpp"
#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

constexpr int key_enter = 13;

// A name fills the table's 15 places and no more, or its row's amount would be pushed
// out of line.
constexpr int longest_name = 15;

// hscore.dat holds whole pounds as 16-bit numbers.
constexpr long largest_score = 32767;

} // namespace

NameEntry::NameEntry(Machine& m, HighScores& table)
    : ScreenWindow(m, entername_layout()), table_(table), label3_(element("Label3")),
      text1_(element("Text1")), image1_(element("Image1")) {
    m_.loop.set_handler(timer("Timer1"), [this] { flash(); });
    add_variables(*this);
    // Which element has the keyboard: read-only, from the machine.
    m_.registry.add_board_variable(surface, "focus",
                                   {[this] {
                                        const Element* e = m_.focus(surface);
                                        return Value::of_text(e ? e->name() : "");
                                    },
                                    {}});
}

void NameEntry::open() {
    load();
    m_.play_sound("clap.wav");
    label3_.set_caption("You Won " + format_currency(m_.state.final_score));
    show();
    activated(); // the window opens active
}

void NameEntry::activated() {
    m_.set_focus(surface, &text1_);
}

void NameEntry::flash() {
    switch (flashphase) {
    case 1:
        image1_.darken();
        flashphase = 2;
        break;
    case 2:
        image1_.light();
        flashphase = 1;
        break;
    default:
        flashphase = 1;
        break;
    }
}

void NameEntry::press(Element& element) {
    if (&element == &image1_) submit();
}

void NameEntry::key(int code) {
    if (code == key_enter) submit();
}

void NameEntry::text_changed(Element& element) {
    // The box takes what the LED rows can show, up to the length of a table name.
    if (&element != &text1_) return;
    const std::string kept = led_text(element.caption(), longest_name);
    if (kept != element.caption()) element.set_caption(kept);
}

// The name goes right-aligned into the tenth place, which the old tenth entry leaves.
void NameEntry::enter_score() {
    newname = table_name(led_text(text1_.caption(), longest_name));
    const long score = std::min(round_half_even(m_.state.final_score), largest_score);
    m_.state.hiscore_value[10] = static_cast<int>(score);
    m_.state.hiscore_name[10] = newname;
}

void NameEntry::submit() {
    enter_score();
    table_.open();
    close();
}

// Closed by its frame: the score is kept under the name typed so far (blank when none)
// and the shutdown finishes, so the player is never left with a board shut half down.
void NameEntry::close_request() {
    enter_score();
    table_.move_tenth_up();
    close();
    m_.files->save_hscore();
    m_.end_program();
}

} // namespace lodestone
