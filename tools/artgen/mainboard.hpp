// Pictures of the main board's glass: background, logo banners, LED surround, transfer
// button, held-trail sign, button deck, nudge column and the NUDGE NOW sign.
#pragma once

#include <QPainter>
#include <QSize>

namespace lodestone::art {

enum class Banner { Flash, Normal }; // `title` (the flash colours) and `title2` (the usual)

void draw_board_back(QPainter& p, QSize size);
void draw_title(QPainter& p, QSize size, Banner banner);
void draw_led_frame(QPainter& p, QSize size);
void draw_transfer(QPainter& p, QSize size);
void draw_trail_held(QPainter& p, QSize size);
void draw_button_deck(QPainter& p, QSize size);

// Nudge column with lamps 1..5; bit n-1 of `lit` lights lamp n.
void draw_nudge_column(QPainter& p, QSize size, unsigned lit);
void draw_nudge_now(QPainter& p, QSize size, bool lit);

} // namespace lodestone::art
