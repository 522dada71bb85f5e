/*
 * Fills the table that attract mode's scroll tick reads: for each step 1..82 it shows that row's
 * text on the LED line, then moves to the next step, going back to 1 after 82. A row's interval of
 * 0 leaves the timer's interval as it is. An interval above 0 sets the timer's interval from the
 * next tick on, so it also holds for the rows after it until another row changes it. For example,
 * step 11 sets 50 ms, so steps 12 to 16 follow quickly. Step 16 then sets 1000 ms, so it and step
 * 17 each stand for a second. Step 18 sets 50 ms again, which makes steps 17, 19, 21 and 23 the
 * name's four flashes. Step 74's 1000 ms holds through step 82, then through steps 1 to 10 on the
 * next round, until step 11 sets 50 ms.
 */
#include "mainboard/attract_scroll.hpp"

namespace lodestone {
namespace {
// The text of step 6 and of each gap between flashes. Row 0 also holds it but is never shown,
// since the scroll tick reads only steps 1 to 82.
const char* const blank = "";
} // namespace

// clang-format off
const std::array<ScrollStep, scroll_last_step + 1> attract_scroll{{
    {blank, 0},                            // 0: not a step
    {"   KESTRELMOOR GAMING", 0},          // 1
    {"         PRESENT", 0},               // 2
    {"        LODESTONE", 0},              // 3
    {"         25p PLAY", 0},              // 4
    {"       £15 JACKPOT", 0},             // 5
    {blank, 0},                            // 6
    {"   HAVE YOU PLAYED ALL", 0},         // 7
    {"       MY FEATURES", 0},             // 8
    {"         SUCH AS", 0},               // 9
    {"    * SUPER REPEATER *", 0},         // 10: each name flashes four times quickly ...
    {blank, 50},                           // 11
    {"    * SUPER REPEATER *", 0},         // 12
    {blank, 0},                            // 13
    {"    * SUPER REPEATER *", 0},         // 14
    {blank, 0},                            // 15
    {"    * SUPER REPEATER *", 1000},      // 16: ... and then stands for a second
    {"      * REEL SKILL *", 0},           // 17
    {blank, 50},                           // 18
    {"      * REEL SKILL *", 0},           // 19
    {blank, 0},                            // 20
    {"      * REEL SKILL *", 0},           // 21
    {blank, 0},                            // 22
    {"      * REEL SKILL *", 1000},        // 23
    {"       * SPIN 'EM *", 0},            // 24
    {blank, 50},                           // 25
    {"       * SPIN 'EM *", 0},            // 26
    {blank, 0},                            // 27
    {"       * SPIN 'EM *", 0},            // 28
    {blank, 0},                            // 29
    {"       * SPIN 'EM *", 1000},         // 30
    {"       * WIN SPINS *", 0},           // 31
    {blank, 50},                           // 32
    {"       * WIN SPINS *", 0},           // 33
    {blank, 0},                            // 34
    {"       * WIN SPINS *", 0},           // 35
    {blank, 0},                            // 36
    {"       * WIN SPINS *", 1000},        // 37
    {"    * SEVEN STEPPER *", 0},          // 38
    {blank, 50},                           // 39
    {"    * SEVEN STEPPER *", 0},          // 40
    {blank, 0},                            // 41
    {"    * SEVEN STEPPER *", 0},          // 42
    {blank, 0},                            // 43
    {"    * SEVEN STEPPER *", 1000},       // 44
    {"      * CASH DASH *", 0},            // 45
    {blank, 50},                           // 46
    {"      * CASH DASH *", 0},            // 47
    {blank, 0},                            // 48
    {"      * CASH DASH *", 0},            // 49
    {blank, 0},                            // 50
    {"      * CASH DASH *", 1000},         // 51
    {"      * PICK A WIN *", 0},           // 52
    {blank, 50},                           // 53
    {"      * PICK A WIN *", 0},           // 54
    {blank, 0},                            // 55
    {"      * PICK A WIN *", 0},           // 56
    {blank, 0},                            // 57
    {"      * PICK A WIN *", 1000},        // 58
    {"        OR THE BIG", 0},             // 59
    {"   * JACKPOT REPEATER *", 50},       // 60: the big one flashes eight times
    {blank, 0},                            // 61
    {"   * JACKPOT REPEATER *", 0},        // 62
    {blank, 0},                            // 63
    {"   * JACKPOT REPEATER *", 0},        // 64
    {blank, 0},                            // 65
    {"   * JACKPOT REPEATER *", 0},        // 66
    {blank, 0},                            // 67
    {"   * JACKPOT REPEATER *", 0},        // 68
    {blank, 0},                            // 69
    {"   * JACKPOT REPEATER *", 0},        // 70
    {blank, 0},                            // 71
    {"   * JACKPOT REPEATER *", 0},        // 72
    {blank, 0},                            // 73
    {"   * JACKPOT REPEATER *", 1000},     // 74: a second a step from here to step 10
    {"          IT CAN", 0},               // 75
    {"          REPEAT", 0},               // 76
    {"        ON AND ON", 0},              // 77
    {"          AND ON", 0},               // 78
    {"        * AND ON *", 0},             // 79
    {"      * * AND ON * *", 0},           // 80
    {"    * * * AND ON * * *", 0},         // 81
    {blank, 0},                            // 82
}};
// clang-format on

} // namespace lodestone
