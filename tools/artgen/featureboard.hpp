// Pictures of the feature board: the square lamps, the dice, the mystery panel, the
// extra-life sign and the lose sign.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QStringList>

namespace art {

struct SquareLook {
    QColor colour;     // colour of the lamp: red for cash, purple for shots, blue for features
    QStringList words; // what the square says
};

void drawSquare(QPainter& p, QSize size, const SquareLook& look, bool lit);

void drawDice(QPainter& p, QSize size, int value);
void drawDiceSpin(QPainter& p, QSize size, int phase); // phase 1..4

// The mystery panel: fate words in their colour (lit), or the bare panel lit or dark.
void drawMysteryFate(QPainter& p, QSize size, const QStringList& words, const QColor& colour);
void drawMysteryPanel(QPainter& p, QSize size, bool lit);

void drawExtraLife(QPainter& p, QSize size);
void drawLoseGamble(QPainter& p, QSize size);

} // namespace art
