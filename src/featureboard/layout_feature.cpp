// The feature board: where every element stands, its size and fixed look, and its timers.
#include "featureboard/feature_board.hpp"

namespace lodestone {
namespace {

using K = ElementKind;

constexpr Font jackpot_font{"Arial", 14.25, true, false};
constexpr Font cash_font{"Arial", 12, true, false};
constexpr Font shots_font{"Arial", 12, true, false};
constexpr Font feature_font{"Arial", 9.75, true, false};
constexpr Font hilo_font{"Arial Black", 12, true, false};
constexpr Colour light_yellow = 0x80FFFF;

const WindowDesign window{
    .name = "feature",
    .caption = "Lodestone Feature Board",
    .width = 792,
    .height = 566,
    .close_box = false,
    .minimise = false,
    .movable = false,
    .background = "featureback",
};

// Where each ladder's column stands. Rung 10 is the tall Jackpot box at the top; rungs 9
// down to 1 follow below it, one box every 24 pixels.
struct LadderColumn {
    Ladder ladder;
    int left;
    int jackpot_top;
    Font font; // rungs 1..9
};
// clang-format off
const LadderColumn columns[] = {
    // ladder           x    rung 10 y  font of rungs 1..9
    {Ladder::features, 16,  80,        feature_font},
    {Ladder::cash,     160, 80,        cash_font},
    {Ladder::shots,    536, 160,       shots_font},
};
// clang-format on
constexpr int box_width = 105, jackpot_height = 33, rung_height = 25, rung_pitch = 24;

ElementDesign ladder_box(const LadderColumn& column, int rung) {
    const bool jackpot = rung == top_rung;
    const LadderLook& look = ladder_look(column.ladder);
    return {
        .name = box_name(column.ladder, rung),
        .kind = K::textbox,
        .left = column.left,
        .top = jackpot
                   ? column.jackpot_top
                   : column.jackpot_top + jackpot_height - 1 + rung_pitch * (top_rung - 1 - rung),
        .width = box_width,
        .height = jackpot ? jackpot_height : rung_height,
        .caption = box_text(column.ladder, rung),
        .backcolor = look.unlit_back,
        .forecolor = window_text,
        .font = jackpot ? jackpot_font : column.font,
        .align = Align::centre,
        .locked = true,
    };
}

std::vector<ElementDesign> elements() {
    // clang-format off
    std::vector<ElementDesign> rows{
        {.name = "toplogo",     .kind = K::image, .left = 0,   .top = 0,  .width = 800, .height = 60, .picture = "title2"},
        {.name = "displayline", .kind = K::led,   .left = 280, .top = 64, .width = 449, .height = 25, .caption = "1111111111111111111111111111"},
        // The 24 squares, one loop from square1 in the bottom-right corner: left along the
        // bottom row, up the left column, right along the top row, down the right column.
        {.name = "square1",  .kind = K::button, .left = 664, .top = 424, .width = 65, .height = 59, .picture = "startlight",     .lit = "startlight",     .dark = "startdark"},
        {.name = "square2",  .kind = K::button, .left = 600, .top = 424, .width = 65, .height = 59, .picture = "multiaddlight",  .lit = "multiaddlight",  .dark = "multiadddark"},
        {.name = "square3",  .kind = K::button, .left = 536, .top = 424, .width = 65, .height = 59, .picture = "p3cashlight",    .lit = "p3cashlight",    .dark = "p3cashdark"},
        {.name = "square4",  .kind = K::button, .left = 472, .top = 424, .width = 65, .height = 59, .picture = "p1shotlight",    .lit = "p1shotlight",    .dark = "p1shotdark"},
        {.name = "square5",  .kind = K::button, .left = 408, .top = 424, .width = 65, .height = 59, .picture = "p2featurelight", .lit = "p2featurelight", .dark = "p2featuredark"},
        {.name = "square6",  .kind = K::button, .left = 344, .top = 424, .width = 65, .height = 59, .picture = "questionlight",  .lit = "questionlight",  .dark = "questiondark"},
        {.name = "square7",  .kind = K::button, .left = 280, .top = 424, .width = 65, .height = 59, .picture = "p2cashlight",    .lit = "p2cashlight",    .dark = "p2cashdark"},
        {.name = "square8",  .kind = K::button, .left = 280, .top = 368, .width = 65, .height = 59, .picture = "extralifelight", .lit = "extralifelight", .dark = "extralifedark"},
        {.name = "square9",  .kind = K::button, .left = 280, .top = 312, .width = 65, .height = 59, .picture = "p2shotlight",    .lit = "p2shotlight",    .dark = "p2shotdark"},
        {.name = "square10", .kind = K::button, .left = 280, .top = 256, .width = 65, .height = 59, .picture = "p2featurelight", .lit = "p2featurelight", .dark = "p2featuredark"},
        {.name = "square11", .kind = K::button, .left = 280, .top = 200, .width = 65, .height = 59, .picture = "questionlight",  .lit = "questionlight",  .dark = "questiondark"},
        {.name = "square12", .kind = K::button, .left = 280, .top = 144, .width = 65, .height = 59, .picture = "p1cashlight",    .lit = "p1cashlight",    .dark = "p1cashdark"},
        {.name = "square13", .kind = K::button, .left = 280, .top = 88,  .width = 65, .height = 59, .picture = "boostlight",     .lit = "boostlight",     .dark = "boostdark"},
        {.name = "square14", .kind = K::button, .left = 344, .top = 88,  .width = 65, .height = 59, .picture = "p1featurelight", .lit = "p1featurelight", .dark = "p1featuredark"},
        {.name = "square15", .kind = K::button, .left = 408, .top = 88,  .width = 65, .height = 59, .picture = "gameoverlight",  .lit = "gameoverlight",  .dark = "gameoverdark"},
        {.name = "square16", .kind = K::button, .left = 472, .top = 88,  .width = 65, .height = 59, .picture = "multiaddlight",  .lit = "multiaddlight",  .dark = "multiadddark"},
        {.name = "square17", .kind = K::button, .left = 536, .top = 88,  .width = 65, .height = 59, .picture = "p1shotlight",    .lit = "p1shotlight",    .dark = "p1shotdark"},
        {.name = "square18", .kind = K::button, .left = 600, .top = 88,  .width = 65, .height = 59, .picture = "p1featurelight", .lit = "p1featurelight", .dark = "p1featuredark"},
        {.name = "square19", .kind = K::button, .left = 664, .top = 88,  .width = 65, .height = 59, .picture = "skillstoplight", .lit = "skillstoplight", .dark = "skillstopdark"},
        {.name = "square20", .kind = K::button, .left = 664, .top = 144, .width = 65, .height = 59, .picture = "p1cashlight",    .lit = "p1cashlight",    .dark = "p1cashdark"},
        {.name = "square21", .kind = K::button, .left = 664, .top = 200, .width = 65, .height = 59, .picture = "questionlight",  .lit = "questionlight",  .dark = "questiondark"},
        {.name = "square22", .kind = K::button, .left = 664, .top = 256, .width = 65, .height = 59, .picture = "p2shotlight",    .lit = "p2shotlight",    .dark = "p2shotdark"},
        {.name = "square23", .kind = K::button, .left = 664, .top = 312, .width = 65, .height = 59, .picture = "rstoplight",     .lit = "rstoplight",     .dark = "rstopdark"},
        {.name = "square24", .kind = K::button, .left = 664, .top = 368, .width = 65, .height = 59, .picture = "gameoverlight",  .lit = "gameoverlight",  .dark = "gameoverdark"},
        // The centre: the extra-life sign, the dice and the hi/lo buttons.
        {.name = "Shape1",     .kind = K::outline_rect, .left = 352, .top = 152, .width = 305, .height = 265},
        {.name = "el",         .kind = K::picture, .left = 360, .top = 160, .width = 125, .height = 35, .picture = "el", .visible = false},
        {.name = "dicepic",    .kind = K::picture, .left = 376, .top = 216, .width = 97,  .height = 97, .picture = "dice1pic"},
        {.name = "Shape2",     .kind = K::outline_rect, .left = 376, .top = 216, .width = 97, .height = 193},
        {.name = "hilight",    .kind = K::label,   .left = 376, .top = 312, .width = 97,  .height = 25, .caption = "Hi", .forecolor = light_yellow, .font = hilo_font, .transparent = true},
        {.name = "hibutton",   .kind = K::button,  .left = 376, .top = 336, .width = 49,  .height = 49, .picture = "hipicdark", .lit = "hipiclight", .dark = "hipicdark"},
        {.name = "lobutton",   .kind = K::button,  .left = 424, .top = 336, .width = 49,  .height = 49, .picture = "lopicdark", .lit = "lopiclight", .dark = "lopicdark"},
        {.name = "lolight",    .kind = K::label,   .left = 376, .top = 384, .width = 97,  .height = 25, .caption = "Lo", .forecolor = light_yellow, .font = hilo_font, .transparent = true},
        {.name = "losegamble", .kind = K::picture, .left = 124, .top = 232, .width = 33,  .height = 97, .picture = "losegamble"},
        {.name = "qpanel",     .kind = K::picture, .left = 8,   .top = 352, .width = 257, .height = 121, .picture = "qpaneldark"},
        // The button deck. Where two buttons share a place the later row is drawn in front:
        // collect over startbutton, exchangebutton over stopfeature. collect and
        // exchangebutton start without a picture; the button flasher gives them theirs.
        {.name = "buttonpanel",    .kind = K::image,  .left = 0,   .top = 488, .width = 801, .height = 88, .picture = "buttonpanel", .border = true},
        {.name = "cancelbutton",   .kind = K::button, .left = 40,  .top = 496, .width = 80,  .height = 65, .picture = "cancelpicdark",   .enabled = false, .lit = "cancelpiclight",   .dark = "cancelpicdark"},
        {.name = "featurebutton",  .kind = K::button, .left = 208, .top = 496, .width = 80,  .height = 65, .picture = "featurepicdark",  .enabled = false, .lit = "featurepiclight",  .dark = "featurepicdark"},
        {.name = "cashbutton",     .kind = K::button, .left = 320, .top = 496, .width = 80,  .height = 65, .picture = "cashpicdark",     .enabled = false, .lit = "cashpiclight",     .dark = "cashpicdark"},
        {.name = "shotbutton",     .kind = K::button, .left = 432, .top = 496, .width = 80,  .height = 65, .picture = "shotspicdark",    .enabled = false, .lit = "shotspiclight",    .dark = "shotspicdark"},
        {.name = "stopfeature",    .kind = K::button, .left = 592, .top = 496, .width = 80,  .height = 65, .picture = "stoppicdark",     .enabled = false, .lit = "stoppiclight",     .dark = "stoppicdark"},
        {.name = "exchangebutton", .kind = K::button, .left = 592, .top = 496, .width = 80,  .height = 65, .enabled = false, .lit = "exchangepiclight", .dark = "exchangepicdark"},
        {.name = "startbutton",    .kind = K::button, .left = 688, .top = 496, .width = 80,  .height = 65, .picture = "fstartpicdark",   .enabled = false, .lit = "fstartpiclight",   .dark = "fstartpicdark"},
        {.name = "collect",        .kind = K::button, .left = 688, .top = 496, .width = 80,  .height = 65, .lit = "collectpiclight", .dark = "collectpicdark"},
        // A stray debug button: never shown, it does nothing.
        {.name = "Command4",       .kind = K::pushbutton, .left = 128, .top = 64, .width = 41, .height = 17, .caption = "Command4", .visible = false},
    };
    // clang-format on
    // The ladders' boxes, from their table: display only, centred, unlit at load.
    for (const LadderColumn& column : columns)
        for (int rung = top_rung; rung >= bottom_rung; --rung)
            rows.push_back(ladder_box(column, rung));
    return rows;
}

const std::vector<ElementDesign> element_rows = elements();

// The board's timers; hitimer, win_timer and butflash run from the opening, the others
// start stopped.
const std::vector<TimerDesign> timers{
    {"cashadd", 50, false},        // the cash ladder's falling light
    {"shotadd", 50, false},        // the shots ladder's falling light
    {"featureadd", 50, false},     // the feature ladder's falling light
    {"cashwin_effect", 15, false}, // the cash climb after a won gamble
    // The gamble.
    {"spin_dice", 50, false},       // the dice spins before a throw lands
    {"gambletimer", 700, false},    // the LED prompt while a guess is awaited
    {"hitimer", 200, true},         // Hi and Lo lit in turn
    {"win_timer", 200, true},       // the prize on offer blinks against losegamble
    {"exchange_timer", 150, false}, // the squares alternate while the exchange is offered
    {"exittimer", 150, false},      // the prize blinks, then the board closes
    {"bonus_win", 300, false},      // the prize topped up to a whole pound
    // The board's lights and the feature ladder's launches.
    {"flashing_lights", 100, false}, // the jackpot chase
    // The board game.
    {"exchange_effect", 50, false},  // the sweep into the board game
    {"movetimer", 160, false},       // the lamp walks one square a tick
    {"start_boost", 50, false},      // the BOOST square's free throw
    {"butflash", 200, true},         // the offered buttons blink, from the opening on
    {"savedbyextra", 100, false},    // the extra-life rescue after a game over
    {"yesorno", 200, false},         // the YES/NO flasher (200 ms to its first tick)
    {"start_reelskill", 150, false}, // the feature ladder's REEL SKILL launch
    {"start_letsspin", 150, false},  // the feature ladder's LETS SPIN launch
    // Skill stop, random stop, pick a prize and the mystery panel.
    {"start_skillstop", 50, false},  // the skill stop's launch
    {"skillstoptimer", 150, false},  // the skill stop lamp sweeps its path
    {"start_randomstop", 50, false}, // the random stop's launch
    {"randomstop", 100, false},      // the random stop lamp jumps
    {"pickaladder", 300, false},     // pick a prize shows the ladders in turn
    {"start_shock", 120, false},     // the mystery panel's opening flashes
    {"shock_timer", 80, false},      // the panel's fates at random
    {"shock_trueskill", 500, false}, // the panel's fates in order, on the lucky board
    {"start_thin_ice", 50, false},   // the thin-ice question's launch
    // The money belts, fast cash and shots.
    {"moneybelttimer", 150, false}, // the belt's introduction, scroll, stop and sum
    {"start_fastcash", 150, false}, // the feature ladder's FAST CASH launch
    {"fastcash", 1, false},         // the fast cash lamp, as fast as the timers go
    {"start_shots", 100, false},    // the shots game's GET READY
    {"shots_timer", 60, false},     // the cash rungs flash while a shot is awaited

    // The launches of the games played on the main board's reels.
    {"start_sevenspinner", 150, false}, // SEVEN SPINNER, shown as LUCKY SEVENS
    {"start_winstreak", 150, false},    // WIN STREAK
    {"start_pickawin", 150, false},     // PICK A WIN
    {"start_winspins", 150, false},     // SCARY SPINS
};

const Layout layout{window, element_rows, timers};

} // namespace

const Layout& feature_layout() {
    return layout;
}

} // namespace lodestone
