// Pictures of the smaller windows: start-up splash, high-score table, name entry,
// statistics, win guide and the about box's icon.
#pragma once

#include <QPainter>
#include <QSize>

namespace lodestone::art {

void draw_splash(QPainter& p, QSize size);
void draw_high_score_back(QPainter& p, QSize size);
void draw_enter_name_back(QPainter& p, QSize size);
void draw_statistics_back(QPainter& p, QSize size);
void draw_win_guide(QPainter& p, QSize size);
void draw_about_icon(QPainter& p, QSize size);

} // namespace lodestone::art
