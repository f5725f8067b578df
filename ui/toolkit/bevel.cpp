/*
 * Draws raised and lowered edges with Qt's shaded panel routine, from a default palette that sets
 * just the light and dark roles.
 */
#include "ui/toolkit/bevel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace vexley {

QPalette classicBevelPalette() {
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    return palette;
}

void drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width,
               const QPalette& palette) {
    if (bevel == Bevel::None) {
        return;
    }
    // The null brush leaves the inside unfilled, so what was painted there stays.
    qDrawShadePanel(&painter, rect, palette, bevel == Bevel::Lowered, width, nullptr);
}

} // namespace vexley
