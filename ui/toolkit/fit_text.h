#pragma once

// Text that has to fit a fixed box: the largest size of a face, no larger
// than asked for, at which a text fits.

#include <QFont>
#include <QSize>
#include <QString>

namespace vexley {

// `font` at its own pixel size or smaller, so that `text` is no wider than
// `box` and the face's line (ascent and descent) no taller; a box side of 0
// or less puts no limit on that side. Never smaller than kSmallestFittedPixels.
QFont fontFitting(QFont font, const QString& text, QSize box);

inline constexpr int kSmallestFittedPixels = 8;

} // namespace vexley
