/*
 * Works out a board window's client size from what the board shows, and its Qt frame flags from
 * its design; the two functions are independent of each other.
 */
#include "desktop/window_geometry.hpp"

#include <algorithm>

namespace lodestone::desktop {

QSize client_size(const Board& board, QSize background) {
    int width = 0, height = 0;
    for (const auto& element : board.elements()) {
        const ElementDesign& d = element->design();
        width = std::max(width, d.left + d.width);
        height = std::max(height, d.top + d.height);
    }
    if (background.isValid()) {
        width = std::max(width, background.width());
        height = std::max(height, background.height());
    }
    const WindowDesign& design = board.window();
    // A window drawn only from its elements, like a dialog, keeps a margin beyond them so
    // that none sits on its right or bottom edge.
    if (!*design.background && !design.frameless && width > 0 && height > 0) {
        width += dialog_margin;
        height += dialog_margin;
    }
    // The design size acts as a floor here: a frameless 640x480 design whose elements reach
    // 300x200 gets 640x480.
    if (width == 0 || height == 0 || design.frameless) {
        width = std::max(width, design.width);
        height = std::max(height, design.height);
    }
    return {width, height};
}

Qt::WindowFlags window_flags(const WindowDesign& design) {
    // Returning here skips the checks below, so a frameless design's minimise and close settings
    // have no effect.
    if (design.frameless) return Qt::SplashScreen | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = design.in_taskbar ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (design.minimise) flags |= Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint;
    if (design.close_box) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    return flags;
}

} // namespace lodestone::desktop
