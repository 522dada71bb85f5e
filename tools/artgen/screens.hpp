// Pictures of the smaller windows: start-up splash, high-score table, name entry,
// statistics, win guide and the about box's icon.
#pragma once

#include <QPainter>
#include <QSize>

namespace art {

void drawSplash(QPainter& p, QSize size);
void drawHighScoreBack(QPainter& p, QSize size);
void drawEnterNameBack(QPainter& p, QSize size);
void drawStatisticsBack(QPainter& p, QSize size);
void drawWinGuide(QPainter& p, QSize size);
void drawAboutIcon(QPainter& p, QSize size);

} // namespace art
