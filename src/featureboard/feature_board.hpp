// The feature board's own variables and its surface. The variables keep their values from
// one opening of the board to the next; the rules that drive them live in the files named
// after each subject (the ladders, ...).
#pragma once

#include <array>
#include <string>

#include "core/board_module.hpp"
#include "featureboard/ladder_table.hpp"

namespace lodestone {

// The feature board's design: its window, elements and timers.
const Layout& feature_layout();

inline constexpr int square_count = 24;

struct FeatureBoardVars {
    // Ladder positions 1..10.
    int cashrung = 0;
    int shotrung = 0;
    int featurerung = 0;
    // The rung the falling light of an add stands on (10 down to 1); 0 once it is done.
    int cashpointer = 0;
    int shotpointer = 0;
    int featurepointer = 0;
    // Rungs an add has still to add.
    int cashtoadd = 0;
    int shotstoadd = 0;
    int featurestoadd = 0;
    // The step of the cash climb after a won gamble.
    int climbstep = 0;

    // The dice and the gamble.
    int dicevalue = 0;     // the value on show 1..6
    int lastdice = 0;      // the value before the current throw
    std::string guess;     // "hi" or "lo"
    int currentsquare = 0; // the square stood on; after a throw, the square the walk reaches
    int walkpos = 0;       // the square the walking lamp is on
    int dicestep = 0;      // step 1..13 of the dice spin
    int darkenstep = 0;    // step 1..24 of the sweep into the board game
    int launchcount = 0;   // the BOOST launch's and the thin-ice launch's tick count 0..10
    int histep = 0;        // step 1..10 of the Hi/Lo flasher
    int swapphase = 0;     // phase 1..2 of the squares while the exchange is offered
    int exitstep = 0;      // step of the exit sequence and of the top-up

    // The board's lights: the jackpot chase, the button flasher, the extra-life rescue and
    // the YES/NO flasher.
    int chasestep = 0;          // the group 1..6 of squares the chase lights
    int flashphase = 0;         // the board flash's phase 1..4
    int flashticks = 0;         // the chase's ticks so far, 0..94
    int butphase = 0;           // the button flasher's phase 1..2
    int stepcount = 0;          // the board's shared step counter (the rescue counts with it)
    int yesnophase = 0;         // the YES/NO flasher's phase 1..2
    std::string thinice_answer; // "yes" or "no": the answer the YES/NO flasher shows
    std::string shotstate;      // the shots game: "stop" while it waits for a new shot

    // Skill stop, random stop, pick a prize and the mystery panel.
    int skillstep = 0;     // the skill stop lamp's step 1..24 along its path
    int sstopcount = 0;    // the skill stop launch's ticks 0..10
    int rstopcount = 0;    // the random stop launch's ticks 0..10
    int ladderpick = 0;    // pick a prize: the ladder the next tick shows, 1..3
    int mysteryresult = 0; // the panel's fate on show 1..8; its opening's ticks 0..10;
                           // in the shots game, the rung the last shot hit
    int prevpick = 0;      // the fate the panel's last random tick showed

    // The money belts.
    int beltstate = 0;     // 0 introduction, 1 scrolling, 2 stopping, 3 aligning, 4 result
    int beltstep = 0;      // the step within the state
    std::string belt;      // the belt in play
    std::string beltshown; // the belt as the LED line last showed it
    float beltvalue1 = 0;  // the three values taken from the stopped belt
    float beltvalue2 = 0;
    float beltvalue3 = 0;
    // The shots game.
    int shotsstart = 0; // the shots held when the flashing began
    int shotsphase = 0; // the flash's phase 1..2

    // Every variable by its name on the board.
    template <class F> void for_each(F&& f) {
        f("cashrung", cashrung);
        f("shotrung", shotrung);
        f("featurerung", featurerung);
        f("cashpointer", cashpointer);
        f("shotpointer", shotpointer);
        f("featurepointer", featurepointer);
        f("cashtoadd", cashtoadd);
        f("shotstoadd", shotstoadd);
        f("featurestoadd", featurestoadd);
        f("climbstep", climbstep);
        f("dicevalue", dicevalue);
        f("lastdice", lastdice);
        f("guess", guess);
        f("currentsquare", currentsquare);
        f("walkpos", walkpos);
        f("dicestep", dicestep);
        f("darkenstep", darkenstep);
        f("launchcount", launchcount);
        f("histep", histep);
        f("swapphase", swapphase);
        f("exitstep", exitstep);
        f("chasestep", chasestep);
        f("flashphase", flashphase);
        f("flashticks", flashticks);
        f("butphase", butphase);
        f("stepcount", stepcount);
        f("yesnophase", yesnophase);
        f("thinice_answer", thinice_answer);
        f("shotstate", shotstate);
        f("skillstep", skillstep);
        f("sstopcount", sstopcount);
        f("rstopcount", rstopcount);
        f("ladderpick", ladderpick);
        f("mysteryresult", mysteryresult);
        f("prevpick", prevpick);
        f("beltstate", beltstate);
        f("beltstep", beltstep);
        f("belt", belt);
        f("beltshown", beltshown);
        f("beltvalue1", beltvalue1);
        f("beltvalue2", beltvalue2);
        f("beltvalue3", beltvalue3);
        f("shotsstart", shotsstart);
        f("shotsphase", shotsphase);
    }
};

// The feature board: its surface, its variables, and the elements several of its rules
// share.
class FeatureBoard : public BoardModule {
  public:
    explicit FeatureBoard(const BoardHost& host);

    FeatureBoardVars v;

    Element& toplogo;
    Element& displayline;
    Element& dicepic;
    Element& losegamble;
    Element& startbutton;
    Element& stopfeature;
    Element& featurebutton;
    Element& cashbutton;
    Element& shotbutton;
    Element& collect;
    Element& exchangebutton;
    Element& hibutton;
    Element& lobutton;
    Element& cancelbutton;
    // The gamble's elements.
    Element& hilight;
    Element& lolight;
    Element& qpanel;
    Element& buttonpanel;
    Element& el; // the extra-life sign: an extra life is held while it shows
    std::array<Element*, square_count + 1> square{}; // square1..square24 (index 0 unused)

    // A ladder's box of rung 1..10.
    Element& box(Ladder ladder, int rung) const;

  private:
    std::array<std::array<Element*, top_rung + 1>, 3> boxes_{}; // by ladder, then rung
};

} // namespace lodestone
