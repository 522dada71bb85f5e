#include "core/startup.hpp"

#include "core/accounts.hpp"
#include "core/machine.hpp"
#include "core/state_files.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "trail/number_trail.hpp"

namespace lodestone {

Splash::Splash(Machine& m) : m_(m) {
    m_.loop.set_handler(m_.splash_board.timer("Timer1"), [this] { tick(); });
}

void Splash::open() {
    count_ = 0;
    m_.open_window(m_.splash_board);
    m_.show_window(m_.splash_board);
    // The tune is opened before the options are read, whatever the sound option.
    m_.state.music_path = "\"" + (m_.program_folder / "sounds" / "music.mid").string() + "\"";
    m_.platform.music_command("open " + m_.state.music_path + " type sequencer  alias mid1");
}

void Splash::tick() {
    if (count_ != 34) {
        ++count_;
        return;
    }
    // The 35th tick: the splash goes and the main board comes.
    m_.loop.stop(m_.splash_board.timer("Timer1"));
    m_.close_window(m_.splash_board);
    m_.state.version_text = "2.01";
    m_.platform.play_sound("repeat.wav"); // always: the sound option is not read yet
    m_.startup->load_main_board();
    m_.show_window(m_.main.surface);
    m_.activate(m_.main.surface);
}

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
    for (Element* e : {&b.cancelbutton, b.holdbutton[1], b.holdbutton[2], b.holdbutton[3],
                       &b.stopper, &b.start})
        e->darken();
    b.surface.set_caption("Lodestone v" + m_.state.version_text + " by Kestrelmoor Gaming");
    m_.files->load();
    // The menu's check marks follow the options as loaded.
    m_.apply_led_colour();
    m_.accounts->recompute_payout_guarded();
    MainBoardVars& v = b.v;
    v.noholdoffer = false;
    v.credits = 5.0f;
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
    if (m_.state.sound == "on") m_.platform.music_command("close mid1");
    m_.state.closing = 1;
    m_.files->save();
    const float bank = m_.state.bank;
    if (bank > static_cast<float>(m_.state.hiscore_value[10]) && bank >= 1.0f) {
        m_.accounts->exit_with_high_score();
        m_.show_money_line();
        for (Element* e :
             {&b.start, &b.cancelbutton, b.holdbutton[1], b.holdbutton[2], b.holdbutton[3]}) {
            e->disable();
            e->darken();
        }
        if (open_name_entry) {
            open_name_entry(m_); // the name entry finishes the shutdown
            return;
        }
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
    m_.show_money_line();
    b.v.freespin = false;
    b.cancelbutton.darken();
    for (int r = 1; r <= 3; ++r)
        if (!b.v.held[r]) b.holdbutton[r]->darken();
    m_.trail->unlight_all();
    b.nudgenow.darken();
    b.picture1.show("nudge0");
    // Attract mode ends and the button flasher comes back.
    m_.loop.stop(b.scrolltimer);
    m_.loop.start(b.butflash);
    m_.state.counters[0] = 0;
    m_.loop.stop(b.attracthold);
    m_.loop.stop(b.flashtimer);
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
