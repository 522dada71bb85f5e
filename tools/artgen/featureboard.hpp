// Pictures of the feature board: the square lamps, the dice, the mystery panel, the
// extra-life sign and the lose sign.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QStringList>

namespace lodestone::art {

struct SquareLook {
    QColor colour;     // colour of the lamp: red for cash, purple for shots, blue for features
    QStringList words; // what the square says
};

void draw_square(QPainter& p, QSize size, const SquareLook& look, bool lit);

void draw_dice(QPainter& p, QSize size, int value);
void draw_dice_spin(QPainter& p, QSize size, int phase); // phase 1..4

// The mystery panel: fate words in their colour (lit), or the bare panel lit or dark.
void draw_mystery_fate(QPainter& p, QSize size, const QStringList& words, const QColor& colour);
void draw_mystery_panel(QPainter& p, QSize size, bool lit);

void draw_extra_life(QPainter& p, QSize size);
void draw_lose_gamble(QPainter& p, QSize size);
// The feature board's own background: bright glass behind the squares and the ladders.
void draw_feature_back(QPainter& p, QSize size);

} // namespace lodestone::art
