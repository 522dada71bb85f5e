#include "catalogue.hpp"

#include "buttons.hpp"
#include "featureboard.hpp"
#include "mainboard.hpp"
#include "reels.hpp"
#include "screens.hpp"

namespace lodestone::art {
namespace {

using Draw = std::function<void(QPainter&, QSize)>;

// Lamp colours shared by the buttons and squares.
const QColor green(30, 200, 40);
const QColor red(235, 25, 25);
const QColor yellow(255, 200, 0);
const QColor orange(255, 120, 0);
const QColor blue(30, 90, 255);
const QColor purple(190, 40, 230);
const QColor cyan(0, 190, 220);
const QColor pink(255, 30, 170);
const QColor gold(240, 170, 0);
const QColor black(70, 70, 80);
const QColor teal(0, 170, 140);

Draw banner(Banner colours) {
    return [colours](QPainter& p, QSize s) { draw_title(p, s, colours); };
}

Draw window(int stop) {
    return [stop](QPainter& p, QSize s) { draw_reel_window(p, s, stop); };
}

Draw blur(int phase) {
    return [phase](QPainter& p, QSize s) { draw_reel_blur(p, s, phase); };
}

Draw button(const QColor& face, QStringList words, bool lit, Arrow arrow = Arrow::None,
            bool round = false) {
    const ButtonLook look{face, std::move(words), arrow, round};
    return [look, lit](QPainter& p, QSize s) { draw_button(p, s, look, lit); };
}

Draw nudges(unsigned lamps_lit) {
    return [lamps_lit](QPainter& p, QSize s) { draw_nudge_column(p, s, lamps_lit); };
}

Draw nudge_now(bool lit) {
    return [lit](QPainter& p, QSize s) { draw_nudge_now(p, s, lit); };
}

Draw mystery_panel(bool lit) {
    return [lit](QPainter& p, QSize s) { draw_mystery_panel(p, s, lit); };
}

Draw square(const QColor& colour, QStringList words, bool lit) {
    const SquareLook look{colour, std::move(words)};
    return [look, lit](QPainter& p, QSize s) { draw_square(p, s, look, lit); };
}

Draw dice(int value) {
    return [value](QPainter& p, QSize s) { draw_dice(p, s, value); };
}

Draw dice_spin(int phase) {
    return [phase](QPainter& p, QSize s) { draw_dice_spin(p, s, phase); };
}

Draw fate(QStringList words, const QColor& colour) {
    return [words = std::move(words), colour](QPainter& p, QSize s) {
        draw_mystery_fate(p, s, words, colour);
    };
}

// Shorthands for the word lists.
QStringList w(const char* a) {
    return {QString::fromUtf8(a)};
}
QStringList w(const char* a, const char* b) {
    return {QString::fromUtf8(a), QString::fromUtf8(b)};
}

std::vector<Picture> build() {
    return {
        // name               w    h    drawing
        // --- main board: glass, banners and fixed pictures ---
        {"back", 800, 546, draw_board_back},         // board background
        {"title2", 800, 60, banner(Banner::Normal)}, // logo strip, usual colours
        {"title", 800, 60, banner(Banner::Flash)},   // logo strip, flash colours
        {"ledframe", 476, 52, draw_led_frame},       // surround of the LED line (element Image1)
        {"transfer", 19, 40, draw_transfer},         // bank to credits button
        {"trailheld", 70, 55, draw_trail_held},      // TRAIL HELD sign
        {"buttonpanel", 795, 94, draw_button_deck},  // button deck of both boards

        // --- main board buttons, lit and dark ---
        {"startpiclight", 93, 80, button(green, w("START"), true)},             // start, lit
        {"startpicdark", 93, 80, button(green, w("START"), false)},             // start, dark
        {"stoppiclight", 82, 70, button(red, w("STOP"), true)},                 // stop, lit
        {"stoppicdark", 82, 70, button(red, w("STOP"), false)},                 // stop, dark
        {"holdpiclight", 82, 70, button(yellow, w("HOLD"), true)},              // hold, lit
        {"holdpicdark", 82, 70, button(yellow, w("HOLD"), false)},              // hold, dark
        {"cancelpiclight", 82, 70, button(orange, w("CANCEL"), true)},          // cancel, lit
        {"cancelpicdark", 82, 70, button(orange, w("CANCEL"), false)},          // cancel, dark
        {"nudgepiclight", 82, 70, button(cyan, w("NUDGE"), true, Arrow::Down)}, // nudge, lit
        {"nudgepicdark", 82, 70, button(cyan, w("NUDGE"), false, Arrow::Down)}, // nudge, dark
        {"nudgenowpiclight", 101, 77, nudge_now(true)}, // NUDGE NOW sign, lit
        {"nudgenowpicdark", 101, 77, nudge_now(false)}, // NUDGE NOW sign, dark

        // --- nudge column: counts (lamps 1..n) and single lamps ---
        {"nudge0", 101, 179, nudges(0b00000)},     // no lamp lit
        {"nudge1", 101, 179, nudges(0b00001)},     // lamp 1: one nudge, or single lamp 1
        {"nudge12", 101, 179, nudges(0b00011)},    // lamps 1..2
        {"nudge123", 101, 179, nudges(0b00111)},   // lamps 1..3
        {"nudge1234", 101, 179, nudges(0b01111)},  // lamps 1..4
        {"nudge12345", 101, 179, nudges(0b11111)}, // lamps 1..5
        {"nudge2", 101, 179, nudges(0b00010)},     // single lamp 2
        {"nudge3", 101, 179, nudges(0b00100)},     // single lamp 3
        {"nudge4", 101, 179, nudges(0b01000)},     // single lamp 4
        {"nudge5", 101, 179, nudges(0b10000)},     // single lamp 5

        // --- reel windows: above / on the line / below ---
        {"cbp", 144, 312, window(1)},  // cherry / bell / pound
        {"bps", 144, 312, window(2)},  // bell / pound / blue seven
        {"psb", 144, 312, window(3)},  // pound / blue seven / bar +1
        {"sbc", 144, 312, window(4)},  // blue seven / bar +1 / cherry +3
        {"bcm", 144, 312, window(5)},  // bar +1 / cherry +3 / melon
        {"cmp", 144, 312, window(6)},  // cherry +3 / melon / pound
        {"mps", 144, 312, window(7)},  // melon / pound / red seven
        {"psc", 144, 312, window(8)},  // pound / red seven / cherry +3
        {"scp", 144, 312, window(9)},  // red seven / cherry +3 / pound
        {"cpb", 144, 312, window(10)}, // cherry +3 / pound / bar +1
        {"pbs", 144, 312, window(11)}, // pound / bar +1 / blue seven
        {"bsm", 144, 312, window(12)}, // bar +1 / blue seven / melon
        {"sms", 144, 312, window(13)}, // blue seven / melon / red seven +2
        {"msp", 144, 312, window(14)}, // melon / red seven +2 / pound
        {"spc", 144, 312, window(15)}, // red seven +2 / pound / cherry
        {"pcb", 144, 312, window(16)}, // pound / cherry / bell

        // --- blur of a spinning reel, four phases ---
        {"effect1", 144, 312, blur(1)}, // streaks, phase 1
        {"effect2", 144, 312, blur(2)}, // streaks, phase 2
        {"effect3", 144, 312, blur(3)}, // streaks, phase 3
        {"effect4", 144, 312, blur(4)}, // streaks, phase 4

        // --- feature board buttons, lit and dark ---
        {"fstartpiclight", 80, 65, button(green, w("START"), true)},     // throw the dice, lit
        {"fstartpicdark", 80, 65, button(green, w("START"), false)},     // throw the dice, dark
        {"featurepiclight", 80, 65, button(blue, w("FEATURE"), true)},   // feature ladder, lit
        {"featurepicdark", 80, 65, button(blue, w("FEATURE"), false)},   // feature ladder, dark
        {"cashpiclight", 80, 65, button(red, w("CASH"), true)},          // cash ladder, lit
        {"cashpicdark", 80, 65, button(red, w("CASH"), false)},          // cash ladder, dark
        {"shotspiclight", 80, 65, button(purple, w("SHOTS"), true)},     // shots ladder, lit
        {"shotspicdark", 80, 65, button(purple, w("SHOTS"), false)},     // shots ladder, dark
        {"collectpiclight", 80, 65, button(yellow, w("COLLECT"), true)}, // collect, lit
        {"collectpicdark", 80, 65, button(yellow, w("COLLECT"), false)}, // collect, dark
        {"exchangepiclight", 80, 65, button(cyan, w("EXCHANGE"), true)}, // exchange, lit
        {"exchangepicdark", 80, 65, button(cyan, w("EXCHANGE"), false)}, // exchange, dark
        {"hipiclight", 49, 49, button(orange, w("HI"), true, Arrow::Up, true)}, // higher, lit
        {"hipicdark", 49, 49, button(orange, w("HI"), false, Arrow::Up, true)}, // higher, dark
        {"lopiclight", 49, 49, button(blue, w("LO"), true, Arrow::Down, true)}, // lower, lit
        {"lopicdark", 49, 49, button(blue, w("LO"), false, Arrow::Down, true)}, // lower, dark

        // --- feature board squares, lit and dark (square numbers in brackets) ---
        {"startlight", 65, 59, square(green, w("START"), true)},            // [1]
        {"startdark", 65, 59, square(green, w("START"), false)},            // same square, dark
        {"multiaddlight", 65, 59, square(orange, w("MULTI", "ADD"), true)}, // [2, 16]
        {"multiadddark", 65, 59, square(orange, w("MULTI", "ADD"), false)}, // same square, dark
        {"p3cashlight", 65, 59, square(red, w("+3", "CASH"), true)},        // [3]
        {"p3cashdark", 65, 59, square(red, w("+3", "CASH"), false)},        // same square, dark
        {"p2cashlight", 65, 59, square(red, w("+2", "CASH"), true)},        // [7]
        {"p2cashdark", 65, 59, square(red, w("+2", "CASH"), false)},        // same square, dark
        {"p1cashlight", 65, 59, square(red, w("+1", "CASH"), true)},        // [12, 20]
        {"p1cashdark", 65, 59, square(red, w("+1", "CASH"), false)},        // same square, dark
        {"p2shotlight", 65, 59, square(purple, w("+2", "SHOTS"), true)},    // [9, 22]
        {"p2shotdark", 65, 59, square(purple, w("+2", "SHOTS"), false)},    // same square, dark
        {"p1shotlight", 65, 59, square(purple, w("+1", "SHOT"), true)},     // [4, 17]
        {"p1shotdark", 65, 59, square(purple, w("+1", "SHOT"), false)},     // same square, dark
        {"p2featurelight", 65, 59, square(blue, w("+2", "FEATURE"), true)}, // [5, 10]
        {"p2featuredark", 65, 59, square(blue, w("+2", "FEATURE"), false)}, // same square, dark
        {"p1featurelight", 65, 59, square(blue, w("+1", "FEATURE"), true)}, // [14, 18]
        {"p1featuredark", 65, 59, square(blue, w("+1", "FEATURE"), false)}, // same square, dark
        {"questionlight", 65, 59, square(yellow, w("?"), true)},            // [6, 11, 21]
        {"questiondark", 65, 59, square(yellow, w("?"), false)},            // same square, dark
        {"extralifelight", 65, 59, square(cyan, w("EXTRA", "LIFE"), true)}, // [8]
        {"extralifedark", 65, 59, square(cyan, w("EXTRA", "LIFE"), false)}, // same square, dark
        {"boostlight", 65, 59, square(pink, w("BOOST"), true)},             // [13]
        {"boostdark", 65, 59, square(pink, w("BOOST"), false)},             // same square, dark
        {"gameoverlight", 65, 59, square(black, w("GAME", "OVER"), true)},  // [15, 24]
        {"gameoverdark", 65, 59, square(black, w("GAME", "OVER"), false)},  // same square, dark
        {"skillstoplight", 65, 59, square(gold, w("SKILL", "STOP"), true)}, // [19]
        {"skillstopdark", 65, 59, square(gold, w("SKILL", "STOP"), false)}, // same square, dark
        {"rstoplight", 65, 59, square(teal, w("RANDOM", "STOP"), true)},    // [23]
        {"rstopdark", 65, 59, square(teal, w("RANDOM", "STOP"), false)},    // same square, dark

        // --- the dice: faces and the four spin pictures ---
        {"dice1pic", 97, 97, dice(1)},         // face 1
        {"dice2pic", 97, 97, dice(2)},         // face 2
        {"dice3pic", 97, 97, dice(3)},         // face 3
        {"dice4pic", 97, 97, dice(4)},         // face 4
        {"dice5pic", 97, 97, dice(5)},         // face 5
        {"dice6pic", 97, 97, dice(6)},         // face 6
        {"spineffect1", 97, 97, dice_spin(1)}, // tumbling, phase 1
        {"spineffect2", 97, 97, dice_spin(2)}, // tumbling, phase 2
        {"spineffect3", 97, 97, dice_spin(3)}, // tumbling, phase 3
        {"spineffect4", 97, 97, dice_spin(4)}, // tumbling, phase 4

        // --- mystery panel: bare (lit, dark) and the eight fates ---
        {"qpanellight", 257, 121, mystery_panel(true)},                         // bare panel, lit
        {"qpaneldark", 257, 121, mystery_panel(false)},                         // bare panel, dark
        {"qpanel1", 257, 121, fate(w("GAME OVER"), QColor(40, 40, 50))},        // fate 1
        {"qpanel2", 257, 121, fate(w("LOSE"), QColor(200, 0, 0))},              // fate 2
        {"qpanel3", 257, 121, fate(w("CONTINUE"), QColor(20, 170, 40))},        // fate 3
        {"qpanel4", 257, 121, fate(w("SKILL", "DECIDE"), QColor(230, 150, 0))}, // fate 4
        {"qpanel5", 257, 121, fate(w("BANKRUPT"), QColor(120, 0, 140))},        // fate 5
        {"qpanel6", 257, 121, fate(w("TAKE", "PRIZE"), QColor(30, 90, 240))},   // fate 7
        {"qpanel7", 257, 121, fate(w("BOOST"), QColor(240, 30, 160))},          // fate 8
        {"qpanel8", 257, 121, fate(w("EXTRA", "LIFE"), QColor(0, 170, 200))},   // fate 6

        // --- feature board signs ---
        {"el", 125, 35, draw_extra_life},         // extra life held
        {"losegamble", 33, 97, draw_lose_gamble}, // lost gamble, beside the cash ladder

        // --- feature board background ---
        {"featureback", 800, 566, draw_feature_back}, // the board game's glass

        // --- high scores, name entry and statistics ---
        {"backlight", 113, 43, button(green, w("BACK"), true)},             // back, lit
        {"backdark", 113, 43, button(green, w("BACK"), false)},             // back, dark
        {"resetlight", 113, 43, button(red, w("RESET"), true)},             // reset, lit
        {"resetdark", 113, 43, button(red, w("RESET"), false)},             // reset, dark
        {"exitlight", 113, 43, button(orange, w("EXIT"), true)},            // exit, lit
        {"exitdark", 113, 43, button(orange, w("EXIT"), false)},            // exit, dark
        {"scorelight", 225, 36, button(yellow, w("ENTER MY SCORE"), true)}, // submit the name, lit
        {"scoredark", 225, 36, button(yellow, w("ENTER MY SCORE"), false)}, // submit the name, dark
        {"highscoreback", 500, 422, draw_high_score_back},                  // Highscore window
        {"enternameback", 308, 190, draw_enter_name_back},                  // Entername window
        {"statisticsback", 369, 311, draw_statistics_back},                 // statistics window

        // --- guides, about box and start-up splash ---
        {"reelstrip", 50, 541, draw_reel_strip}, // the strip in the reel guide
        {"wintable", 308, 405, draw_win_guide},  // REEL WINS picture of the win guide
        {"abouticon", 32, 32, draw_about_icon},  // icon of the about box
        {"splash", 468, 61, draw_splash},        // start-up banner
    };
}

} // namespace

const std::vector<Picture>& catalogue() {
    static const std::vector<Picture> pictures = build();
    return pictures;
}

} // namespace lodestone::art
