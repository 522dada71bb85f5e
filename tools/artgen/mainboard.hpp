// Pictures of the main board's glass: background, logo banners, LED surround, transfer
// button, held-trail sign, button deck, nudge column and the NUDGE NOW sign.
#pragma once

#include <QPainter>
#include <QSize>

namespace art {

enum class Banner { Flash, Normal }; // `title` (the flash colours) and `title2` (the usual)

void drawBoardBack(QPainter& p, QSize size);
void drawTitle(QPainter& p, QSize size, Banner banner);
void drawLedFrame(QPainter& p, QSize size);
void drawTransfer(QPainter& p, QSize size);
void drawTrailHeld(QPainter& p, QSize size);
void drawButtonDeck(QPainter& p, QSize size);

// Nudge column with lamps 1..5; bit n-1 of `lit` lights lamp n.
void drawNudgeColumn(QPainter& p, QSize size, unsigned lit);
void drawNudgeNow(QPainter& p, QSize size, bool lit);

} // namespace art
