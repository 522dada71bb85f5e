#include "featureboard/extra_life.hpp"

#include <array>

#include "featureboard/board_buttons.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/game_over.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// What each step of the rescue does; steps not listed change nothing.
enum class Rescue { game_over, extra_life, hide_sign, show_sign, press_start };
struct RescueRow {
    int step;
    Rescue action;
};
// clang-format off
constexpr std::array<RescueRow, 16> rescue_steps{{
    {1,  Rescue::game_over},   // the game-over sound and GAME OVER; the buttons taken away
    {10, Rescue::extra_life},  // "lucky2.wav" and EXTRA LIFE
    {12, Rescue::hide_sign},   // the sign blinks ...
    {13, Rescue::show_sign},
    {14, Rescue::hide_sign},
    {15, Rescue::show_sign},
    {16, Rescue::hide_sign},
    {17, Rescue::show_sign},
    {18, Rescue::hide_sign},
    {19, Rescue::show_sign},
    {20, Rescue::hide_sign},
    {21, Rescue::show_sign},
    {22, Rescue::hide_sign},
    {23, Rescue::show_sign},
    {24, Rescue::hide_sign},   // ... seven times
    {25, Rescue::press_start}, // the life used up, PRESS START, the buttons back
}};
// clang-format on

} // namespace

ExtraLife::ExtraLife(Machine& m) : m_(m), b_(m.feature), savedbyextra_(b_.timer("savedbyextra")) {
    m_.loop.set_handler(savedbyextra_, [this] { tick(); });
}

bool ExtraLife::held() const {
    return b_.el.visible();
}

void ExtraLife::start_rescue() {
    // From step 1 every time, so the rescue always runs its whole length.
    b_.v.stepcount = 1;
    m_.loop.start(savedbyextra_);
}

void ExtraLife::tick() {
    int& step = b_.v.stepcount;
    for (const RescueRow& row : rescue_steps) {
        if (row.step != step) continue;
        switch (row.action) {
        case Rescue::game_over:
            game_over();
            break;
        case Rescue::extra_life:
            m_.play_sound("lucky2.wav");
            b_.displayline.set_caption("     *** EXTRA LIFE ***");
            break;
        case Rescue::hide_sign:
            b_.el.set_visible(false);
            break;
        case Rescue::show_sign:
            b_.el.set_visible(true);
            break;
        case Rescue::press_start:
            press_start();
            return;
        }
    }
    // A count past the last step (set from outside) ends the rescue as its last step does,
    // so it never runs on.
    if (step >= last_step) {
        press_start();
        return;
    }
    ++step;
}

void ExtraLife::game_over() {
    game_over_sound(m_);
    b_.displayline.set_caption("     *** GAME OVER ***");
    for (Element* button :
         {&b_.stopfeature, &b_.startbutton, &b_.featurebutton, &b_.cashbutton, &b_.shotbutton})
        button->disable();
}

void ExtraLife::press_start() {
    b_.displayline.set_caption("    *** PRESS START ***");
    b_.el.set_visible(false);
    free_the_buttons(b_);
    b_.v.stepcount = 1;
    m_.loop.stop(savedbyextra_);
}

} // namespace lodestone
