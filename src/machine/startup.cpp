#include "machine/startup.hpp"

#include "featureboard/feature_board.hpp"
#include "featureboard/feature_opening.hpp"
#include "machine/accounts.hpp"
#include "machine/cash.hpp"
#include "machine/machine.hpp"
#include "machine/state_files.hpp"
#include "mainboard/attract.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "screens/info_screens.hpp"
#include "screens/name_entry.hpp"
#include "trail/feature_start.hpp"
#include "trail/nudges.hpp"
#include "trail/number_trail.hpp"

namespace lodestone {

void Startup::load_main_board() {
    MainBoard& b = m_.main;
    m_.open_window(b.surface);
    b.toplogo.show("title2");
    b.reel[1]->show("cbp");
    b.reel[2]->show("msp");
    b.reel[3]->show("bsm");
    b.picture1.show("nudge0");
    b.nudgenow.darken();
    b.surface.set_background("back");
    for (Element* e :
         {&b.cancelbutton, b.holdbutton[1], b.holdbutton[2], b.holdbutton[3], &b.stopper, &b.start})
        e->darken();
    b.surface.set_caption("Lodestone v" + m_.state.version_text + " by Kestrelmoor Gaming");
    m_.files->load();
    // The menu's check marks follow the options as loaded.
    m_.apply_led_colour();
    m_.accounts->recompute_payout_guarded();
    MainBoardVars& v = b.v;
    v.noholdoffer = false;
    v.credits = cash::new_game_credit;
    v.scrollstep = 1;
    v.climbstage = 1;
    v.pausesecs = 1;
    v.repeatphase = 1;
    v.held = {};
    m_.reels->restore();
    m_.show_money_line();
}

void Startup::main_activated() {
    MainBoardVars& v = m_.main.v;
    v.startstep = 0;
    v.featurephase = 0;
    v.addstep = 1;
    m_.main.toplogo.show("title2");
    v.held = {}; // the hold buttons keep their pictures
    m_.show_money_line();
}

void Startup::shutdown() {
    MainBoard& b = m_.main;
    if (m_.state.sound == word::on) m_.platform.music_command("close mid1");
    m_.state.closing = 1;
    m_.files->save();
    const float bank = m_.state.bank;
    if (bank > static_cast<float>(m_.state.hiscore_value[10]) && bank >= cash::high_score_bank) {
        m_.accounts->exit_with_high_score();
        m_.show_money_line();
        for (Element* e :
             {&b.start, &b.cancelbutton, b.holdbutton[1], b.holdbutton[2], b.holdbutton[3]}) {
            e->disable();
            e->darken();
        }
        m_.info_screens->name_entry().open(); // the name entry finishes the shutdown
        return;
    }
    m_.end_program();
}

void Startup::terminate() {
    if (m_.ended()) return;
    // Before the main board has loaded the state there is nothing of the player's to save.
    if (m_.files->loaded()) {
        m_.state.closing = 1;
        m_.files->save();
    }
    m_.end_program();
}

void Startup::new_game_from_menu() {
    // A win still being paid is money too: the player is asked before it goes.
    if (m_.main.v.credits > 0 || m_.state.bank > 0 || m_.accounts->win_unpaid()) {
        if (m_.ask("Begin New Game", "Are you sure?", Icon::question, Buttons::yesno) !=
            Answer::yes)
            return;
    }
    new_game();
}

void Startup::new_game() {
    MainBoard& b = m_.main;
    m_.accounts->new_game_money();
    // The old win is gone with the new game: a fanfare under way opens no board for it, and
    // a gamble in play ends (the board closes with nothing won). Left open, the board would
    // gamble nothing and a won guess would find no rung to climb to.
    if (m_.feature_start->running()) m_.feature_start->abandon();
    if (m_.feature.surface.open()) m_.feature_opening->close();
    // A game on the main board ends too: left running it would hold start back for good.
    // Reels it left turning come to rest on their stops.
    if (m_.play->end_held_games()) {
        b.stopper.disable();
        m_.reels->come_to_rest();
    }
    m_.nudges->abandon();
    // A trail game cut short starts from its beginning next time.
    b.v.climbstage = 1;
    b.v.selectcount = 0;
    b.v.runcount = 0;
    m_.show_money_line();
    b.v.freespin = false;
    b.cancelbutton.darken();
    for (int r = 1; r <= 3; ++r)
        if (!b.v.held[r]) b.holdbutton[r]->darken();
    m_.number_trail->stop_flash(); // else its next tick would light the old trail again
    m_.number_trail->unlight_all();
    m_.attract->end();
    b.toplogo.show("title2");
    b.trailheld.set_visible(false);
    b.v.held = {};
    // Mid-spin or mid-payment the play under way hands start back when it ends.
    if (m_.play->between_plays()) b.start.enable();
}

void Startup::reset_statistics_asked() {
    if (m_.ask("Reset Machine Statistics", "Are you sure?", Icon::question, Buttons::yesno) ==
        Answer::yes)
        m_.accounts->reset_statistics();
}

} // namespace lodestone
