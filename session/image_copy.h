#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// Rectangle copies between images, as the meters and strips are composed.

namespace vexley {

// Copies the `source` part of `from` to `to` with its top-left corner at
// `at`, pixel for pixel. The parts of `source` that lie outside `from` are
// left out, so a picture smaller than its cells copies what it has.
void copyRect(QImage& to, QPoint at, const QImage& from, const QRect& source);

// Fills `area` of `image` with `color`.
void fillRect(QImage& image, const QRect& area, QColor color);

// A copy of `picture` in 32-bit form in which pure black (0, 0, 0) has become
// `background`.
QImage withBlackReplaced(const QImage& picture, QColor background);

} // namespace vexley
