// holder: plays like plain, but holds a pair on the line whenever holds are offered, and
// puts each nudge where it makes a winning line (or else a pair).
#include "strategies.hpp"

#include <array>
#include <string>

#include "mainboard/play_cycle.hpp"
#include "mainboard/strip.hpp"

namespace lodestone::rtp {
namespace {

// The stop a nudge brings into reel's window: one back, 1 stepping to 16.
int nudged(int stop) {
    return stop <= 1 ? 16 : stop - 1;
}

std::string hold_button(int reel) {
    return "hold" + std::to_string(reel);
}

} // namespace

bool HolderStrategy::nudge(Table& t) {
    if (t.nudges() <= 0) return false;
    std::array<std::string, 4> line{"", t.reel_symbol(1), t.reel_symbol(2), t.reel_symbol(3)};
    int best = 0;
    for (int r = 1; r <= 3 && best == 0; ++r) {
        if (!t.offered("main", hold_button(r)) || !valid_stop(t.reel_stop(r))) continue;
        auto after = line;
        after[static_cast<std::size_t>(r)] =
            strip[static_cast<std::size_t>(nudged(t.reel_stop(r)))].symbol;
        if (line_win(after[1].c_str(), after[2].c_str(), after[3].c_str()) > 0) best = r;
    }
    if (best == 0)
        for (int r = 1; r <= 3; ++r)
            if (t.offered("main", hold_button(r))) {
                best = r;
                break;
            }
    return best != 0 && press_in_time(t, "main", hold_button(best), 300, 900);
}

bool HolderStrategy::hold_pair(Table& t) {
    // Each hold button once a play: a press on a held reel would let it go again.
    for (; seen_ < t.presses.size(); ++seen_)
        if (t.presses[seen_].second == "start") tried_ = {};
    if (!t.holds_offered() || t.nudges() > 0 || !t.offered("main", "start")) return false;
    const auto [a, b] = pair_on_line(t);
    if (a == 0) return false;
    for (int r : {a, b})
        if (!t.held(r) && !tried_[static_cast<std::size_t>(r)] &&
            press_in_time(t, "main", hold_button(r), 200, 600)) {
            if (t.pressed()) tried_[static_cast<std::size_t>(r)] = true;
            return true;
        }
    return false;
}

void HolderStrategy::act(Table& t) {
    if (t.hilo() && press_in_time(t, "feature", "collect", 100, 400)) return;
    if (t.board_game() && press_in_time(t, "feature", "cashbutton", 100, 400)) return;
    if (nudge(t)) return;
    if (hold_pair(t)) return;
    if (keep_playing(t)) return;
    if (t.feature_open() && press_in_time(t, "feature", "collect", 100, 400)) return;
    poke_unknown(t);
}

} // namespace lodestone::rtp
