// The image library: every picture the machine shows, by name, with its size and how it
// is drawn.
#pragma once

#include <QPainter>
#include <QSize>

#include <functional>
#include <vector>

namespace lodestone::art {

struct Picture {
    const char* name;
    int width;
    int height;
    std::function<void(QPainter&, QSize)> draw;
};

const std::vector<Picture>& catalogue();

} // namespace lodestone::art
