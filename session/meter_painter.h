#pragma once

#include "session/cells.h"

#include <QColor>
#include <QImage>
#include <QString>

// The two digit meters: a number of up to seven characters ("999,999") drawn
// from the digit glyphs into the seven character slots of a meter, a longer
// one squeezed into the meter's width.

namespace vexley {

// The characters a meter shows for `value`: the digits with a separator
// before each group of three ("1,234", "2,147,483,647"); below 0 shows 0.
// Up to 999,999 each character fills one of the meter's seven slots; a
// longer number is squeezed into the meter's width.
QString meterText(int value);

enum class MeterAlignment {
    Right, // the credit meter: the last digit in slot 6
    Left,  // the win meter: the first character at x = 0
};

// Paints `value` into `buffer` (41 pixels of meter at the top), copying the
// glyphs from `digits` (the recoloured digit bitmap). The slots the number
// does not use are cleared with `background`.
void paintMeter(QImage& buffer, const QImage& digits, const CellTable& cells, int value,
                MeterAlignment alignment, QColor background);

} // namespace vexley
