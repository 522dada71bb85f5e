/*
 * Shows the machine's ten high-score entries (indices 1..10 of hiscore_value and hiscore_name) on
 * ten LED rows, and flashes the row of a newly placed entry. open() reloads the window, recolours
 * the rows, in closing mode offers only exit, moves entry ten up to its place, fills the rows and
 * starts the row timer. Two timer handlers alternate looks through phase variables that start at
 * 0. reset() clears the table in memory, and leave() saves it and ends the program.
 */
#include "screens/highscores.hpp"

#include <utility>

#include "core/money.hpp"
#include "machine/state_files.hpp"
#include "mainboard/main_board.hpp"
#include "screens/screens_layout.hpp"

namespace lodestone {
namespace {

// Index 0 is empty so each element name sits at its row number.
constexpr const char* row_names[] = {"",    "one",   "two",   "three", "four", "five",
                                     "six", "seven", "eight", "nine",  "ten"};

// The flashing row's two colours.
constexpr Colour row_dim = 0x808000;
constexpr Colour row_bright = 0xFFFF00;

// The width table_name pads to, counted in characters.
constexpr int name_width = 15;

} // namespace

std::string table_name(std::string name) {
    // Padding goes on the left, so "Ann" (3 characters) gets 12 leading spaces, an empty name
    // becomes 15 spaces, and a 16-character name is returned unchanged.
    const int length = text_length(name); // characters, not bytes
    if (length < name_width) name.insert(0, static_cast<std::size_t>(name_width - length), ' ');
    return name;
}

HighScores::HighScores(Machine& m)
    : ScreenWindow(m, highscore_layout()), reset_button_(element("Picture3")),
      exit_button_(element("Picture1")), back_button_(element("Picture2")),
      flashscore_(timer("flashscore")), timer1_(timer("Timer1")) {
    // Rows are bound by element name, and rows_[0] stays null.
    for (int r = 1; r <= 10; ++r)
        rows_[r] = &element(row_names[r]);
    // Each handler captures this and runs on every tick of its timer.
    m_.loop.set_handler(flashscore_, [this] { flash_row(); });
    m_.loop.set_handler(timer1_, [this] { flash_buttons(); });
    // Exposes newrow, rowphase and buttonphase through for_each.
    add_variables(*this);
}

void HighScores::open() {
    load();
    // Recolouring on every opening restores a row that a flash left dim.
    for (int r = 1; r <= 10; ++r)
        rows_[r]->set_colour(highscore_row_colour(r));
    if (m_.state.closing == 1) {
        m_.hide_window(m_.main.surface);
        exit_button_.set_visible(true);
        back_button_.set_visible(false);
        reset_button_.set_visible(false);
    }
    // This runs on every opening. With a sorted table the loop stops at once, so newrow is 10.
    newrow = move_tenth_up();
    show_table();
    m_.loop.start(flashscore_);
    show();
}

int HighScores::move_tenth_up() {
    auto& value = m_.state.hiscore_value;
    auto& name = m_.state.hiscore_name;
    int row = 10;
    // Strict < keeps an equal older entry above. With rows 8, 9 and 10 at 100, 50 and 80, one swap
    // is made and the result is 9.
    while (row > 1 && value[row - 1] < value[row]) {
        std::swap(value[row - 1], value[row]);
        std::swap(name[row - 1], name[row]);
        --row;
    }
    return row;
}

void HighScores::show_table() {
    for (int r = 1; r <= 10; ++r) {
        // Both forms take four characters, so the names line up.
        const std::string number = r < 10 ? std::to_string(r) + ".  " : "10. ";
        rows_[r]->set_caption(number + m_.state.hiscore_name[r] +
                              format_currency(static_cast<float>(m_.state.hiscore_value[r])));
    }
}

void HighScores::flash_row() {
    // Skips ticks while newrow is out of range, for example 0 before the first opening.
    if (newrow < 1 || newrow > 10) return;
    // The first tick only sets phase 1; after that the row alternates between dim and bright.
    switch (rowphase) {
    case 1:
        rows_[newrow]->set_colour(row_dim);
        rowphase = 2;
        break;
    case 2:
        rows_[newrow]->set_colour(row_bright);
        rowphase = 1;
        break;
    default:
        rowphase = 1;
        break;
    }
}

// Reset flashes against back and exit.
void HighScores::flash_buttons() {
    // Phase 0 also only arms the flash. After that reset is lit while back and exit are dark, and
    // then the reverse.
    switch (buttonphase) {
    case 1:
        back_button_.darken();
        exit_button_.darken();
        reset_button_.light();
        buttonphase = 2;
        break;
    case 2:
        back_button_.light();
        exit_button_.light();
        reset_button_.darken();
        buttonphase = 1;
        break;
    default:
        buttonphase = 1;
        break;
    }
}

void HighScores::press(Element& element) {
    if (&element == &back_button_)
        close();
    else if (&element == &reset_button_)
        reset();
    else if (&element == &exit_button_)
        leave();
}

// The cleared table reaches hscore.dat when the machine next saves.
void HighScores::reset() {
    // The flashing row keeps whichever colour the last tick set.
    m_.loop.stop(flashscore_);
    for (int r = 1; r <= 10; ++r) {
        m_.state.hiscore_value[r] = 0;
        // An empty name pads to fifteen spaces, so the amount column stays in line.
        m_.state.hiscore_name[r] = table_name("");
        rows_[r]->set_visible(true);
    }
    show_table();
}

void HighScores::leave() {
    // Saving comes before end_program so the table reaches hscore.dat.
    m_.files->save_hscore();
    m_.end_program();
}

// The window has no close box. A close request from the system while exit is the way out
// leaves as exit does (the main board is hidden by then); otherwise it is back.
void HighScores::close_request() {
    // Exit is visible only after a closing-mode opening, so its visibility tells the two modes
    // apart.
    if (exit_button_.visible())
        leave();
    else
        close();
}

} // namespace lodestone
