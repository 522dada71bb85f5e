#include "mainboard/main_board.hpp"

#include <string>

#include "core/layouts.hpp"
#include "core/registry.hpp"

namespace lodestone {

MainBoard::MainBoard(EventLoop& loop)
    : surface(main_layout().window, main_layout().elements, main_layout().timers, loop),
      toplogo(surface.element("toplogo")), displayline(surface.element("displayline")),
      transfer(surface.element("transfer")), picture1(surface.element("picture1")),
      nudgenow(surface.element("nudgenow")), trailheld(surface.element("trailheld")),
      cancelbutton(surface.element("cancelbutton")), stopper(surface.element("stopper")),
      start(surface.element("start")) {
    for (int i = 1; i <= 3; ++i) {
        reel[i] = &surface.element("reel" + std::to_string(i));
        holdbutton[i] = &surface.element("hold" + std::to_string(i));
        reelspin[i] = surface.timer("reelspin" + std::to_string(i));
    }
    static const char* const trail_names[] = {"",           "numberone",   "numbertwo",
                                              "numberthree", "numberfour",  "numberfive",
                                              "numbersix",   "numberseven", "numbereight",
                                              "numbernine"};
    for (int i = 1; i <= 9; ++i) trail[i] = &surface.element(trail_names[i]);
    wintobank = surface.timer("wintobank");
    banktocredits = surface.timer("banktocredits");
    dontholdany = surface.timer("dontholdany");
    letemspin = surface.timer("letemspin");
    ilikeit = surface.timer("ilikeit");
    start_spin_in = surface.timer("start_spin_in");
    butflash = surface.timer("butflash");
    startattract = surface.timer("startattract");
    scrolltimer = surface.timer("scrolltimer");
    flashtimer = surface.timer("flashtimer");
    attracthold = surface.timer("attracthold");
    init_trail_timer = surface.timer("init_trail_timer");
    feature_start = surface.timer("feature_start");
    start_repeatchance = surface.timer("start_repeatchance");
    pseudo_nudges = surface.timer("pseudo_nudges");
    skill_nudges = surface.timer("skill_nudges");
    trailskill = surface.timer("trailskill");
    reelskill = surface.timer("reelskill");
    reelskill2 = surface.timer("reelskill2");
}

void MainBoard::register_names(Registry& r) {
    r.add_board(surface);
    auto var = [&](const char* name, Binding b) { r.add_board_variable(surface, name, b); };
    var("credits", bind_float(v.credits));
    var("spinstep", bind_int(v.spinstep));
    for (int i = 1; i <= 3; ++i) {
        var(("trailsteps" + std::to_string(i)).c_str(), bind_int(v.trailsteps[i]));
        var(("held" + std::to_string(i)).c_str(), bind_flag(v.held[i], "yes", "no"));
    }
    var("transfercount", bind_int(v.transfercount));
    var("winstep", bind_int(v.winstep));
    var("winendstep", bind_int(v.winendstep));
    var("tickcount", bind_int(v.tickcount));
    var("holdsoffered", bind_flag(v.holdsoffered, "yes", "no"));
    var("pairholds", bind_int(v.pairholds));
    var("freespin", bind_flag(v.freespin, "true", "false"));
    var("noholdoffer", bind_flag(v.noholdoffer, "true", "false"));
    var("badhold", bind_flag(v.badhold, "true", "false"));
    var("ledstep", bind_int(v.ledstep));
    var("holdcode", bind_int(v.holdcode));
    var("flashstep", bind_int(v.flashstep));
    var("scrollstep", bind_int(v.scrollstep));
    var("logophase", bind_int(v.logophase));
    var("attractstep", bind_int(v.attractstep));
    var("trailbusy", bind_flag(v.trailbusy, "yes", "no"));
    var("trailpos", bind_int(v.trailpos));
    var("trailtarget", bind_int(v.trailtarget));
    var("traillit", bind_int(v.traillit));
    var("climbstage", bind_int(v.climbstage));
    var("pausesecs", bind_int(v.pausesecs));
    var("repeatphase", bind_int(v.repeatphase));
    var("startstep", bind_int(v.startstep));
    var("featurephase", bind_int(v.featurephase));
    var("addstep", bind_int(v.addstep));
}

} // namespace lodestone
