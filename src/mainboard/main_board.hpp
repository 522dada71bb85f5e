// The main board's own variables and its surface. The variables keep their values for
// the whole run; the rules that drive them live in the files named after each subject
// (reels, play cycle, holds, attract mode, ...).
#pragma once

#include <array>
#include <string>

#include "core/board_module.hpp"

namespace lodestone {

// The main board's design: its window, elements and timers.
const Layout& main_layout();

// The delay before attract mode starts after the last losing play leaves no money.
constexpr int attract_delay_ms = 10000;

struct MainBoardVars {
    float credits = 0;

    // Reels and play.
    int spinstep = 0;                // shared by the three spin timers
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
    int startstep = 0;
    int featurephase = 0;
    int addstep = 0;
    int nudgemsgstep = 0;  // the nudge phase's LED message, 1..8 round and round
    int nudgedraw = 0;     // the end-of-play nudge chance's draw of six
    int flashcount = 0;    // the held-trail flash's tick
    int bonusstep = 0;     // the "B O N U S" flash's step; 0 between bonuses
    int bonuspick = 0;     // the prize the selector shows, 1..11
    int lastbonuspick = 0; // the prize shown before it, also across bonuses
    int boostsize = 0;     // the lamps BOOST and SUPER BOOST add above BONUS
    bool respin = false;   // the spin under way is a RESPIN: read and counted like a play

    // The trail games.
    int lastselect = 0;  // the selector's position before its new draw
    int selectcount = 0; // the selector's draws, 0..10
    int runcount = 0;    // the number runner's steps, 0..3

    // Roll 'em and the repeat chance.
    int rollstep = 0;
    int repeatstep = 0;
    int repeatphase = 0;
    std::string repeatanswer;   // "yes"/"no" as shown; empty until the first YES or NO
    bool repeatpressed = false; // "yes"/"no"
    int jackpotrepeats = 0;

    // The feature spins on the reels.
    int featurepick = 0; // the drawn result of Lucky Sevens, Win Streak and the win spins
    int winspinsum = 0;  // the win spins' running total in whole pounds

    // Every variable by its name on the board.
    template <class F> void for_each(F&& f) {
        f("credits", credits, field::money | field::ledger | field::unqualified);
        f("spinstep", spinstep);
        for (int i = 1; i <= 3; ++i) {
            f(numbered("trailsteps", i), trailsteps[i]);
            f(numbered("held", i), held[i], yes_no);
        }
        f("transfercount", transfercount);
        f("winstep", winstep);
        f("winendstep", winendstep);
        f("tickcount", tickcount);
        f("holdsoffered", holdsoffered, yes_no);
        f("pairholds", pairholds);
        f("freespin", freespin, true_false);
        f("noholdoffer", noholdoffer, true_false);
        f("badhold", badhold, true_false);
        f("ledstep", ledstep);
        f("holdcode", holdcode);
        f("flashstep", flashstep);
        f("scrollstep", scrollstep);
        f("logophase", logophase);
        f("attractstep", attractstep);
        f("trailbusy", trailbusy, yes_no);
        f("trailpos", trailpos);
        f("trailtarget", trailtarget);
        f("traillit", traillit);
        f("climbstage", climbstage);
        f("pausesecs", pausesecs);
        f("startstep", startstep);
        f("featurephase", featurephase);
        f("addstep", addstep);
        f("nudgemsgstep", nudgemsgstep);
        f("nudgedraw", nudgedraw);
        f("flashcount", flashcount);
        f("bonusstep", bonusstep);
        f("bonuspick", bonuspick);
        f("lastbonuspick", lastbonuspick);
        f("boostsize", boostsize);
        f("lastselect", lastselect);
        f("selectcount", selectcount);
        f("runcount", runcount);
        f("rollstep", rollstep);
        f("repeatstep", repeatstep);
        f("repeatphase", repeatphase);
        f("repeatanswer", repeatanswer);
        f("repeatpressed", repeatpressed, yes_no);
        f("jackpotrepeats", jackpotrepeats);
        f("featurepick", featurepick);
        f("winspinsum", winspinsum);
    }
};

// The main board: its surface, its variables, and the elements and timers that several of
// its rules share. A timer or element that one subject alone drives is looked up by that
// subject.
class MainBoard : public BoardModule {
  public:
    explicit MainBoard(const BoardHost& host);

    MainBoardVars v;

    // Elements the rules share, by their own names.
    Element& toplogo;
    Element& displayline;
    Element& transfer;
    std::array<Element*, 4> reel{};       // reel1..reel3 (index 0 unused)
    std::array<Element*, 4> holdbutton{}; // hold1..hold3 (index 0 unused)
    Element& picture1;
    Element& nudgenow;
    Element& trailheld;
    Element& cancelbutton;
    Element& stopper;
    Element& start;
    std::array<Element*, 10> trail{}; // numberone..numbernine (index 0 unused)

    // Timers the rules share, by their own names.
    TimerId wintobank, banktocredits, start_spin_in;
    TimerId start_repeatchance, pseudo_nudges, skill_nudges;
    TimerId trailskill, reelskill, reelskill2;
};

} // namespace lodestone
