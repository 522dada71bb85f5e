#include "featureboard/feature_opening.hpp"

#include "featureboard/dice.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_keys.hpp"
#include "featureboard/gamble.hpp"
#include "featureboard/ladders.hpp"
#include "featureboard/walk.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

namespace {
constexpr Colour trail_unlit_back = 0x800080;
constexpr Colour trail_unlit_text = 0x000000;
constexpr float jackpot = 15.0f;

// Stops a timer of a board when the board has one by that name.
void stop_if_any(Machine& m, const Board& board, const char* name) {
    if (const TimerId t = board.find_timer(name); t.valid()) m.loop.stop(t);
}
} // namespace

FeatureOpening::FeatureOpening(Machine& m) : m_(m) {}

void FeatureOpening::open() {
    m_.open_window(m_.feature.surface);
    opening();
    m_.show_window(m_.feature.surface);
}

void FeatureOpening::opening() {
    FeatureBoard& b = m_.feature;
    MainBoard& main = m_.main;
    MachineState& s = m_.state;
    Ladders& ladders = *m_.ladders;
    // 1. The board's keys reach it before its elements.
    m_.set_input(b.surface, m_.feature_keys.get());
    // 2. The LED colour of the option.
    if (const Colour c = led_colour_value(s.led_colour); c != 0) b.displayline.set_colour(c);
    // 3. The button panel as the main board shows it, the logo strip and the question panel.
    b.buttonpanel.show(main.element("buttonpanel").picture());
    b.toplogo.show("title2");
    b.qpanel.show("qpaneldark");
    // 4. The buttons dark; their enabled flags stay as designed.
    for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton,
                            &b.stopfeature, &b.cancelbutton, &b.hibutton, &b.lobutton})
        button->darken();
    // 5. Every ladder at rung 1; shots and features show it.
    b.v.cashrung = 1;
    b.v.shotrung = 1;
    ladders.light(Ladder::shots, 1);
    b.v.featurerung = 1;
    ladders.light(Ladder::features, 1);
    // 6. The fanfare is over.
    m_.loop.stop(main.timer("feature_start"));
    // 7. The first throw; a 1 leaves only Hi, a 6 only Lo.
    m_.dice->first_throw();
    if (b.v.dicevalue == 1) b.lobutton.disable();
    if (b.v.dicevalue == 6) b.hibutton.disable();
    // 8.
    b.v.exitstep = 0;
    s.cash_direction = "up";
    m_.loop.stop(main.timer("numbers2"));
    m_.loop.stop(main.timer("feature_start"));
    stop_if_any(m_, b.surface, "flashing_lights");
    // 9. Nothing to gamble is a pound to gamble.
    if (s.win_amount == 0) m_.accounts->award(1.0f);
    // 10.
    ladders.cash_for_win();
    ladders.squares_on();
    // 11.
    if (s.win_amount == jackpot) ladders.jackpot_repeater();
    // 12. The lucky board: at a low payout one opening in two.
    const int k = m_.draw(2);
    if (s.payout_percent < 75 && k == 2 && s.win_amount != jackpot) {
        s.shock_mode = word::yes;
        b.toplogo.show("title");
    } else {
        s.shock_mode = word::no;
    }
    // 13.
    if (s.shock_mode == word::no && s.win_amount < jackpot) m_.play_sound("feature.wav");
    // 14. The gamble, or the board game.
    if (s.board_mode != board_mode::feature) {
        s.board_mode = board_mode::hilo;
        m_.gamble->start();
    } else {
        m_.walk->enter_feature();
        b.stopfeature.set_visible(true);
    }
}

void FeatureOpening::close() {
    MainBoard& main = m_.main;
    main.trailheld.set_visible(false);
    m_.loop.stop(main.timer("trail_flash"));
    stop_if_any(m_, m_.feature.surface, "flashing_lights");
    for (int i = 1; i <= 9; ++i) {
        main.trail[i]->set_backcolor(trail_unlit_back);
        main.trail[i]->set_forecolor(trail_unlit_text);
    }
    m_.close_window(m_.feature.surface);
    // A lost win gives start back; a prize leaves it to the payment. Start is offered only
    // where a play may begin.
    if (m_.state.win_amount == 0 && m_.play->between_plays()) main.start.enable();
    if (m_.state.sound == word::on) m_.platform.music_command("stop mid1");
}

} // namespace lodestone
