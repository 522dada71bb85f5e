/*
 * Unrolls row tables into numbered LED steps and plays one step per timer tick. unroll checks,
 * after each row, that the steps built so far end at that row's last number, so a table must run
 * without a gap from step 1. led_step_tick reads and writes the counter through the stage and sets
 * the step's caption. On the last step it restores the start interval, stops the timer and parks
 * the counter at end_step.
 */
#include "core/led_steps.hpp"

#include <array>
#include <stdexcept>

#include "core/surface.hpp"

namespace lodestone {
namespace led_rows {
namespace {

// The turning cursor's four frames, in the order they turn.
const std::array<const char*, 4> cursor{"\\", "-", "/", "-"};

} // namespace

Row reveal(int first, int last, std::vector<std::string> lead, std::string stem) {
    return {first, last, Shows::reveal, std::move(lead), std::move(stem), {}};
}
Row text(int first, int last, std::string shown, int interval_ms) {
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

std::vector<LedStep> unroll(const std::vector<Row>& rows, const std::string& lead_in) {
    // The placeholder step 0 keeps steps.size() equal to the number of the next step to add, which
    // both checks compare the row against.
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
        // A reveal fills one step per lead text plus four cursor frames: two lead texts make six
        // steps, so the range must run from first to first+5.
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

} // namespace led_rows

void led_step_tick(EventLoop& loop, const LedStage& stage, const LedAnimation& animation,
                   const std::function<std::string()>& money_line) {
    // For example, with a last step of 5: a counter of 0 just becomes 1; 5 shows step 5 and ends
    // the animation; 9 shows nothing and ends it.
    const int s = stage.step;
    // 0 is the idle first tick of a counter never used; a counter past the last step or
    // below 0 (left there by another user of it) would count on for good: the animation
    // ends as at its last step, leaving the LED line as it stands.
    const bool outside = s < 0 || s > animation.last_step();
    if (s >= 1 && s <= animation.last_step()) {
        const LedStep& step = animation.steps[s];
        if (step.does == LedStep::Does::text)
            stage.line.set_caption(step.text);
        else if (step.does == LedStep::Does::money_line)
            stage.line.set_caption(money_line());
        if (step.interval_ms > 0) loop.set_interval(stage.timer, step.interval_ms);
    }
    stage.step = s + 1;
    // The interval is set back before the stop, so the stopped timer holds start_interval_ms, and
    // end_step replaces the s + 1 written just above.
    if (s == animation.last_step() || outside) {
        loop.set_interval(stage.timer, animation.start_interval_ms);
        loop.stop(stage.timer);
        stage.step = animation.end_step;
    }
}

} // namespace lodestone
