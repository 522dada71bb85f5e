#include "games/skill_stop.hpp"

#include <array>

#include "featureboard/board_buttons.hpp"
#include "featureboard/feature_board.hpp"
#include "games/square_stop.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// The lamp's path: forward from SKILL STOP to START, back down to BOOST, forward again to
// SKILL STOP. It never visits squares 2 to 12.
struct PathRow {
    int step;
    int square;
};
// clang-format off
constexpr std::array<PathRow, SkillStop::path_steps> path{{
    {1,  20}, // one past SKILL STOP: a cash square
    {2,  21},
    {3,  22},
    {4,  23}, // RANDOM STOP
    {5,  24}, // GAME OVER
    {6,  1},  // START: the far end
    {7,  24},
    {8,  23},
    {9,  22},
    {10, 21},
    {11, 20},
    {12, 19}, // SKILL STOP again
    {13, 18},
    {14, 17},
    {15, 16},
    {16, 15}, // GAME OVER
    {17, 14},
    {18, 13}, // BOOST: the near end
    {19, 14},
    {20, 15},
    {21, 16},
    {22, 17},
    {23, 18},
    {24, 19}, // back on SKILL STOP
}};
// clang-format on

} // namespace

int SkillStop::square_at(int step) {
    for (const PathRow& row : path)
        if (row.step == step) return row.square;
    return 0;
}

SkillStop::SkillStop(Machine& m)
    : m_(m), b_(m.feature), start_skillstop_(b_.timer("start_skillstop")),
      skillstoptimer_(b_.timer("skillstoptimer")) {
    m_.loop.set_handler(start_skillstop_, [this] {
        square_stop_launch_tick(m_, b_.v.sstopcount, start_skillstop_, skillstoptimer_);
    });
    m_.loop.set_handler(skillstoptimer_, [this] { lamp_tick(); });
}

void SkillStop::start() {
    b_.displayline.set_caption("       * SKILL STOP *");
    m_.play_sound("skillstop.wav");
    m_.state.current_feature = feature_name::skillstop;
    // Nothing is offered until the lamp shows a square.
    darken_the_buttons(b_);
    b_.stopfeature.disable();
    b_.v.sstopcount = 0;
    m_.loop.start(start_skillstop_);
}

void SkillStop::lamp_tick() {
    m_.play_sound("pick.wav");
    int& step = b_.v.skillstep;
    // 0 (only the first skill stop of the program's run) moves nothing for one tick.
    if (const int square = square_at(step); square != 0) {
        const int before = square_at(step == 1 ? path_steps : step - 1);
        b_.square[static_cast<std::size_t>(before)]->darken();
        b_.square[static_cast<std::size_t>(square)]->light();
        b_.v.currentsquare = square;
        b_.stopfeature.enable();
    }
    step = (step >= 1 && step < path_steps) ? step + 1 : 1;
}

void SkillStop::stop_press() {
    // Only a lamp that runs and has shown a square can be stopped.
    if (!m_.loop.running(skillstoptimer_) || !b_.stopfeature.enabled()) return;
    b_.v.skillstep = 1;
    land_where_the_lamp_stands(m_, skillstoptimer_);
}

} // namespace lodestone
