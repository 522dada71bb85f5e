// LED step animations: an animation is a table of numbered steps, each showing a text, the
// money line or nothing on an LED line and perhaps changing its timer's interval. One tick
// of the timer shows the step a counter names and moves the counter on. Any board's LED
// line, any counter and any timer can play one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/event_loop.hpp"

namespace lodestone {

class Element;

// What one step does to the LED line.
struct LedStep {
    enum class Does { nothing, text, money_line };
    Does does = Does::nothing;
    std::string text;    // the LED text of a text step, exactly as shown
    int interval_ms = 0; // above 0: the timer's interval becomes this from the next tick
};

struct LedAnimation {
    int start_interval_ms;      // the timer's interval at the start, set back at the end
    int end_step;               // the counter after the last step
    std::vector<LedStep> steps; // steps[1..last]; steps[0] is not a step
    int last_step() const { return static_cast<int>(steps.size()) - 1; }
};

// Tables of rows that read like the animation, unrolled once into numbered steps.
namespace led_rows {

enum class Shows {
    reveal,     // the lead texts, one a step, then `text` followed by each cursor frame
    text,       // `text` on every step of the range
    alternate,  // `text` on odd steps, `other` on even steps
    nothing,    // the LED line is left as it is
    money_line, // the money line
};

// One row of an animation table: a range of steps and what they show.
struct Row {
    int first;
    int last;
    Shows shows;
    std::vector<std::string> lead;
    std::string text;
    std::string other;
    int interval_ms = 0; // the interval change made by the row's first step
};

Row reveal(int first, int last, std::vector<std::string> lead, std::string stem);
Row text(int first, int last, std::string shown, int interval_ms = 0);
Row alternate(int first, int last, std::string odd, std::string even);
Row nothing(int step);
Row money_line(int step);

// The blank LED line: an empty text, without the lead-in the other texts carry.
inline const char* const blank = "";

// Unrolls a table into its numbered steps. `lead_in` goes before every text but the blank.
// The rows must follow each other without a gap, and a reveal must fill its range exactly;
// a table that does not throws std::logic_error.
std::vector<LedStep> unroll(const std::vector<Row>& rows, const std::string& lead_in);

} // namespace led_rows

// Where an animation plays: the LED line it writes, the counter that numbers its steps, and
// the timer that drives it.
struct LedStage {
    Element& line;
    int& step;
    TimerId timer;
};

// One tick: shows step `stage.step` and adds 1; the last step also sets the interval back,
// stops the timer and leaves the counter at the animation's end value. A counter of 0 only
// counts on (an idle first tick); one below 0 or past the last step shows nothing and ends
// the animation as its last step does. `money_line` gives the text of a money-line step.
void led_step_tick(EventLoop& loop, const LedStage& stage, const LedAnimation& animation,
                   const std::function<std::string()>& money_line);

} // namespace lodestone
