/*
 * Pixel helpers for composing images: the copy and the fill paint into the caller's image in
 * place, while the recolouring returns a new one.
 */
#include "session/image_copy.h"

#include <QPainter>

namespace vexley {

void copyRect(QImage& to, QPoint at, const QImage& from, const QRect& source) {
    const QRect available = source.intersected(from.rect());
    if (to.isNull() || available.isEmpty()) {
        return;
    }
    // Clipping at the left or top shifts the target equally: a source starting at x = -3 lands 3
    // pixels further right.
    const QPoint target = at + (available.topLeft() - source.topLeft());
    QPainter painter(&to);
    // Source mode overwrites the target pixels, alpha included, instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, from, available);
}

void fillRect(QImage& image, const QRect& area, QColor color) {
    if (image.isNull() || area.isEmpty()) {
        return;
    }
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, color);
}

QImage withBlackReplaced(const QImage& picture, QColor background) {
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb replacement = background.rgb();
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            // The mask ignores the alpha byte; a near-black such as 0x010101 stays.
            if ((line[x] & 0x00FFFFFFu) == 0) {
                line[x] = replacement;
            }
        }
    }
    return copy;
}

} // namespace vexley
