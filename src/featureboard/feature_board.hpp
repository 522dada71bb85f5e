// The feature board's own variables and its surface. The variables keep their values from
// one opening of the board to the next; the rules that drive them live in the files named
// after each subject (the ladders, ...).
#pragma once

#include <array>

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
    std::array<Element*, square_count + 1> square{}; // square1..square24 (index 0 unused)

    // A ladder's box of rung 1..10.
    Element& box(Ladder ladder, int rung) const;

  private:
    std::array<std::array<Element*, top_rung + 1>, 3> boxes_{}; // by ladder, then rung
};

} // namespace lodestone
