/*
 * Shrinks a font pixel by pixel until the text fits its box or the smallest size is reached.
 */
#include "ui/toolkit/fit_text.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace vexley {

namespace {

bool fits(const QFont& font, const QString& text, QSize box) {
    const QFontMetrics metrics(font);
    const bool wideEnough = box.width() <= 0 || metrics.horizontalAdvance(text) <= box.width();
    const bool tallEnough = box.height() <= 0 || metrics.height() <= box.height();
    return wideEnough && tallEnough;
}

} // namespace

QFont fontFitting(QFont font, const QString& text, QSize box) {
    int size = font.pixelSize();
    if (size <= 0) {
        // A face set in points: measure in pixels from here on.
        size = QFontInfo(font).pixelSize();
        font.setPixelSize(size);
    }
    // From 10 pixels it tests 10 and 9, then returns 8 untested, so the text may still overflow at
    // the smallest size.
    while (size > kSmallestFittedPixels && !fits(font, text, box)) {
        font.setPixelSize(--size);
    }
    return font;
}

} // namespace vexley
