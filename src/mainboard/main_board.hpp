// The main board's own variables and its surface. The variables keep their values for
// the whole run; the rules that drive them live in the files named after each subject
// (reels, play cycle, holds, attract mode, ...).
#pragma once

#include <array>

#include "core/surface.hpp"

namespace lodestone {

class Registry;

struct MainBoardVars {
    float credits = 0;

    // Reels and play.
    int spinstep = 0; // shared by the three spin timers
    std::array<int, 4> trailsteps{}; // trailsteps1..3 (index 0 unused)
    std::array<bool, 4> held{};      // held1..3: "yes"/"no"
    int transfercount = 0;
    int winstep = 0;
    int winendstep = 0;
    int tickcount = 0;
    bool staked = false; // the spin under way was paid for: it counts as a play when it ends

    // Holds and the free-spin offers.
    bool holdsoffered = false; // "yes"/"no"
    int pairholds = 0;
    bool freespin = false;    // "true"/"false"
    bool noholdoffer = false; // "true"/"false"
    bool badhold = false;     // "true"/"false"
    int ledstep = 0;
    int holdcode = 0;

    // Attract mode and button flashing.
    int flashstep = 0;
    int scrollstep = 0;
    int logophase = 0;
    int attractstep = 0;

    // Number trail and the rest of the main board's games.
    bool trailbusy = false; // "yes"/"no"
    int trailpos = 0;
    int trailtarget = 0;
    int traillit = 0;
    int climbstage = 0;
    int pausesecs = 0;
    int repeatphase = 0;
    int startstep = 0;
    int featurephase = 0;
    int addstep = 0;
};

class MainBoard {
  public:
    MainBoard(EventLoop& loop);
    void register_names(Registry& registry);

    Board surface;
    MainBoardVars v;

    // Elements the rules drive, by their own names.
    Element& toplogo;
    Element& displayline;
    Element& transfer;
    std::array<Element*, 4> reel{};     // reel1..reel3 (index 0 unused)
    std::array<Element*, 4> holdbutton{}; // hold1..hold3 (index 0 unused)
    Element& picture1;
    Element& nudgenow;
    Element& trailheld;
    Element& cancelbutton;
    Element& stopper;
    Element& start;
    std::array<Element*, 10> trail{}; // numberone..numbernine (index 0 unused)

    // Timers, by their own names.
    TimerId reelspin[4]{}; // reelspin1..3 (index 0 unused)
    TimerId wintobank, banktocredits, dontholdany, letemspin, ilikeit, start_spin_in;
    TimerId butflash, startattract, scrolltimer, flashtimer, attracthold;
    TimerId init_trail_timer, feature_start, start_repeatchance, pseudo_nudges, skill_nudges;
    TimerId trailskill, reelskill, reelskill2;
};

} // namespace lodestone
