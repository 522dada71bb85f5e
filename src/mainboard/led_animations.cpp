#include "mainboard/led_animations.hpp"

#include <array>
#include <stdexcept>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

// The turning cursor's four frames, in the order they turn.
const std::array<const char*, 4> cursor{"\\", "-", "/", "-"};

// The blank LED line: an empty text, without the leading spaces the other texts carry.
const char* const blank = "";

// One row of an animation table: a range of steps and what they show.
enum class Shows {
    reveal,     // the lead texts, one a step, then `text` followed by each cursor frame
    text,       // `text` on every step of the range
    alternate,  // `text` on odd steps, `other` on even steps
    nothing,    // the LED line is left as it is
    money_line, // the money line
};

struct Row {
    int first;
    int last;
    Shows shows;
    std::vector<std::string> lead;
    std::string text;
    std::string other;
    int interval_ms = 0; // the interval change made by the row's first step
};

Row reveal(int first, int last, std::vector<std::string> lead, std::string stem) {
    return {first, last, Shows::reveal, std::move(lead), std::move(stem), {}};
}
Row text(int first, int last, std::string shown, int interval_ms = 0) {
    return {first, last, Shows::text, {}, std::move(shown), {}, interval_ms};
}
Row alternate(int first, int last, std::string odd, std::string even) {
    return {first, last, Shows::alternate, {}, std::move(odd), std::move(even)};
}
Row nothing(int step) {
    return {step, step, Shows::nothing, {}, {}, {}};
}
Row money_line(int step) {
    return {step, step, Shows::money_line, {}, {}, {}};
}

// DONT HOLD ANY: the words appear letter by letter behind the turning cursor, stand, blink
// eight times and give way to the money line. Texts follow seven spaces.
// clang-format off
const std::vector<Row> dont_hold_any_rows{
    reveal(1, 4,   {},                     ""),             // the cursor turns alone
    reveal(5, 9,   {"D"},                  "D"),
    reveal(10, 14, {"DO"},                 "DO"),
    reveal(15, 20, {"DON", "DON "},        "DON"),          // the cursor turns behind "DON"
    reveal(21, 25, {"DONT"},               "DONT "),        // ... and behind "DONT "
    reveal(26, 30, {"DONT H"},             "DONT H"),
    reveal(31, 34, {},                     "DONT HO"),      // "DONT HO" alone never shows
    reveal(35, 39, {"DONT HOL"},           "DONT HOL"),
    reveal(40, 43, {},                     "DONT HOLD "),
    reveal(44, 48, {"DONT HOLD A"},        "DONT HOLD A"),
    reveal(49, 53, {"DONT HOLD AN"},       "DONT HOLD AN"),
    text(54, 54,   "DONT HOLD ANY", 100),                   // the words stand; 100 ms a step
    alternate(55, 70, blank, "DONT HOLD ANY"),              // they blink eight times
    nothing(71),
    money_line(72),
};

// LET 'EM SPIN: as DONT HOLD ANY, but the cursor turns behind "LET " with its space, and one
// still step stands before the blinking. Texts follow seven spaces.
const std::vector<Row> letemspin_rows{
    reveal(1, 4,   {},                     ""),             // the cursor turns alone
    reveal(5, 9,   {"L"},                  "L"),
    reveal(10, 14, {"LE"},                 "LE"),
    reveal(15, 20, {"LET", "LET "},        "LET "),         // the cursor turns behind "LET "
    reveal(21, 25, {"LET '"},              "LET '"),
    reveal(26, 30, {"LET 'E"},             "LET 'E"),
    reveal(31, 35, {"LET 'EM "},           "LET 'EM "),
    reveal(36, 40, {"LET 'EM S"},          "LET 'EM S"),
    reveal(41, 45, {"LET 'EM SP"},         "LET 'EM SP"),
    reveal(46, 50, {"LET 'EM SPI"},        "LET 'EM SPI"),
    text(51, 51,   "LET 'EM SPIN", 100),                    // the words stand; 100 ms a step
    nothing(52),
    alternate(53, 68, blank, "LET 'EM SPIN"),               // they blink eight times
    nothing(69),
    money_line(70),
};

// I LIKE IT: the words grow from the middle, sparkle, stand and blink; the last text stays.
const std::vector<Row> ilikeit_rows{
    text(1, 1,     "            K"),
    text(2, 2,     "           IKE"),
    text(3, 3,     "          LIKE "),
    text(4, 4,     "        I LIKE I"),
    text(5, 5,     "        I LIKE IT"),
    text(6, 6,     "        I LIKE IT "),
    text(7, 7,     "      * I LIKE IT *"),
    text(8, 8,     "     ** I LIKE IT **"),
    alternate(9, 22, "    +++ I LIKE IT +++", "    xxx I LIKE IT xxx"), // the sparkle
    text(23, 24,   "    *** I LIKE IT ***"),
    nothing(25), nothing(26), nothing(27), nothing(28),
    alternate(29, 50, blank, "    *** I LIKE IT ***"),
};
// clang-format on

// Unrolls a table into its numbered steps. `lead_in` goes before every text but the blank.
// The rows must follow each other without a gap, and a reveal must fill its range exactly.
std::vector<LedStep> unroll(const std::vector<Row>& rows, const std::string& lead_in) {
    std::vector<LedStep> steps(1);
    const auto say = [&](const std::string& shown, int interval_ms) {
        steps.push_back(
            {LedStep::Does::text, shown.empty() ? shown : lead_in + shown, interval_ms});
    };
    for (const Row& row : rows) {
        if (row.first != static_cast<int>(steps.size()))
            throw std::logic_error("LED animation table: a gap before step " +
                                   std::to_string(row.first));
        switch (row.shows) {
        case Shows::reveal:
            for (const std::string& t : row.lead)
                say(t, 0);
            for (const char* frame : cursor)
                say(row.text + frame, 0);
            break;
        case Shows::text:
            for (int s = row.first; s <= row.last; ++s)
                say(row.text, s == row.first ? row.interval_ms : 0);
            break;
        case Shows::alternate:
            for (int s = row.first; s <= row.last; ++s)
                say(s % 2 ? row.text : row.other, 0);
            break;
        case Shows::nothing:
            steps.push_back({});
            break;
        case Shows::money_line:
            steps.push_back({LedStep::Does::money_line, {}, 0});
            break;
        }
        if (row.last + 1 != static_cast<int>(steps.size()))
            throw std::logic_error("LED animation table: the row from step " +
                                   std::to_string(row.first) + " does not end at its last step");
    }
    return steps;
}

const std::string seven_spaces(7, ' ');

} // namespace

const LedAnimation& dont_hold_any_animation() {
    static const LedAnimation animation{10, 1, unroll(dont_hold_any_rows, seven_spaces)};
    return animation;
}

const LedAnimation& letemspin_animation() {
    static const LedAnimation animation{10, 1, unroll(letemspin_rows, seven_spaces)};
    return animation;
}

const LedAnimation& ilikeit_animation() {
    static const LedAnimation animation{40, 0, unroll(ilikeit_rows, "")};
    return animation;
}

void led_animation_tick(Machine& m, TimerId timer, const LedAnimation& animation) {
    int& ledstep = m.main.v.ledstep;
    const int s = ledstep;
    if (s >= 1 && s <= animation.last_step()) {
        const LedStep& step = animation.steps[s];
        if (step.does == LedStep::Does::text)
            m.led(step.text);
        else if (step.does == LedStep::Does::money_line)
            m.show_money_line();
        if (step.interval_ms > 0) m.loop.set_interval(timer, step.interval_ms);
    }
    ledstep = s + 1;
    if (s == animation.last_step()) {
        m.loop.set_interval(timer, animation.start_interval_ms);
        m.loop.stop(timer);
        ledstep = animation.end_ledstep;
    }
}

} // namespace lodestone
