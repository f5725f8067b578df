#pragma once

#include "session/cells.h"

#include <QColor>
#include <QImage>
#include <QString>

// The two digit meters: a number of up to seven characters ("999,999") drawn
// from the digit glyphs into the seven character slots of a meter.

namespace vexley {

// The characters a meter shows for `value`: the digits with a separator
// before the last three when there are more than three ("1,234"). The meter
// holds seven characters, so values are shown within 0..999,999.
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
