// The reel pictures: the window of each stop, the blur of a spinning reel and the
// whole strip as printed in the reel guide.
#pragma once

#include <QPainter>
#include <QSize>

namespace lodestone::art {

// Window of a stop (1..16): the symbols of the stops before, on and after the win line.
void draw_reel_window(QPainter& p, QSize size, int stop);

// One of the four blur pictures (phase 1..4) shown while a reel spins.
void draw_reel_blur(QPainter& p, QSize size, int phase);

// The sixteen symbols of the strip, top to bottom, for the reel guide.
void draw_reel_strip(QPainter& p, QSize size);

} // namespace lodestone::art
