#include "mainboard/led_animations.hpp"

#include "core/money.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

using namespace led_rows;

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
    led_step_tick(m.loop, {m.main.displayline, m.main.v.ledstep, timer}, animation,
                  [&m] { return money_line(m.state.bank, m.main.v.credits); });
}

} // namespace lodestone
