#include "mainboard/stop_button.hpp"

#include <stdexcept>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

// One row per game the stop button serves, the first that applies taking the press. No
// game of the main board uses the button yet.
const std::vector<StopCase> cases{};

} // namespace

const std::vector<StopCase>& stop_cases() {
    return cases;
}

StopButton::StopButton(Machine& m, const std::vector<StopCase>& table) : m_(m) {
    for (const StopCase& row : table) {
        if (!row.press)
            throw std::logic_error(std::string("stop button case ") + row.game + " does nothing");
        cases_.push_back({m.main.timer(row.timer), &row});
    }
}

bool StopButton::press() {
    for (const Resolved& c : cases_) {
        if (!m_.loop.running(c.timer)) continue;
        if (c.row->also && !c.row->also(m_)) continue;
        c.row->press(m_);
        return true;
    }
    return false;
}

} // namespace lodestone
