/*
 * Builds the main board on its layout and binds each shared element and timer field by name, so
 * every name used here must exist in main_layout; the board's variables are registered last, after
 * all those bindings.
 */
#include "mainboard/main_board.hpp"

#include <string>

namespace lodestone {

MainBoard::MainBoard(const BoardHost& host)
    : BoardModule(host, main_layout()), toplogo(element("toplogo")),
      displayline(element("displayline")), transfer(element("transfer")),
      picture1(element("picture1")), nudgenow(element("nudgenow")), trailheld(element("trailheld")),
      cancelbutton(element("cancelbutton")), stopper(element("stopper")), start(element("start")),
      wintobank(timer("wintobank")), banktocredits(timer("banktocredits")),
      start_spin_in(timer("start_spin_in")), start_repeatchance(timer("start_repeatchance")),
      pseudo_nudges(timer("pseudo_nudges")), skill_nudges(timer("skill_nudges")),
      trailskill(timer("trailskill")), reelskill(timer("reelskill")),
      reelskill2(timer("reelskill2")) {
    // Slot 0 of reel and holdbutton stays null; only 1 to 3 are filled.
    for (int i = 1; i <= 3; ++i) {
        reel[i] = &element(numbered("reel", i));
        holdbutton[i] = &element(numbered("hold", i));
    }
    // The blank at index 0 keeps trail[i] on the label for step i, so trail[4] is BONUS and
    // trail[9] is FEATURE START.
    static const char* const trail_names[] = {
        "",           "numberone", "numbertwo",   "numberthree", "numberfour",
        "numberfive", "numbersix", "numberseven", "numbereight", "numbernine"};
    for (int i = 1; i <= 9; ++i)
        trail[i] = &element(trail_names[i]);
    add_variables(v);
}

} // namespace lodestone
