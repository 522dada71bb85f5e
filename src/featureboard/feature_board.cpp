/*
 * Builds the feature board from its layout: each named element is bound once to a reference
 * member, the 24 squares and the three ladders' boxes are looked up by their numbered names into
 * tables, and the board's variables are handed to the module.
 */
#include "featureboard/feature_board.hpp"

namespace lodestone {

FeatureBoard::FeatureBoard(const BoardHost& host)
    : BoardModule(host, feature_layout()), toplogo(element("toplogo")),
      displayline(element("displayline")), dicepic(element("dicepic")),
      losegamble(element("losegamble")), startbutton(element("startbutton")),
      stopfeature(element("stopfeature")), featurebutton(element("featurebutton")),
      cashbutton(element("cashbutton")), shotbutton(element("shotbutton")),
      collect(element("collect")), exchangebutton(element("exchangebutton")),
      hibutton(element("hibutton")), lobutton(element("lobutton")),
      cancelbutton(element("cancelbutton")), hilight(element("hilight")),
      lolight(element("lolight")), qpanel(element("qpanel")), buttonpanel(element("buttonpanel")),
      el(element("el")) {
    // Squares go in at their own number, 1..24, so square[0] stays null.
    for (int i = 1; i <= square_count; ++i)
        square[i] = &element(numbered("square", i));
    // Boxes are stored by the ladder's enum value as the outer index and the rung as the inner
    // one; box() reads them the same way.
    for (Ladder ladder : {Ladder::cash, Ladder::shots, Ladder::features})
        for (int rung = bottom_rung; rung <= top_rung; ++rung)
            boxes_[static_cast<std::size_t>(ladder)][rung] = &element(box_name(ladder, rung));
    add_variables(v);
}

Element& FeatureBoard::box(Ladder ladder, int rung) const {
    // The check runs before the array lookup, so a bad rung never indexes boxes_.
    rung_row(rung); // throws on a rung the ladders do not have
    return *boxes_[static_cast<std::size_t>(ladder)][rung];
}

} // namespace lodestone
