#include "session/meter_painter.h"

#include "session/image_copy.h"
#include "session/number_format.h"

#include <algorithm>

namespace vexley {

namespace {

constexpr int kLargestShown = 999'999;

} // namespace

QString meterText(int value) {
    // The digit bitmap has a comma glyph and no other separator.
    return formatCount(std::clamp(value, 0, kLargestShown), QLatin1Char(','));
}

void paintMeter(QImage& buffer, const QImage& digits, const CellTable& cells, int value,
                MeterAlignment alignment, QColor background) {
    const QString text = meterText(value);
    const int length = static_cast<int>(text.size());
    const int firstSlot = kMeterSlots - length;
    const int shift =
        alignment == MeterAlignment::Left ? cells[cell::FirstMeterSlot + firstSlot].left : 0;

    if (length < kMeterSlots) {
        const CellRect cleared =
            alignment == MeterAlignment::Right
                ? CellRect{0, 0, cells[cell::FirstMeterSlot + firstSlot - 1].right, kMeterHeight}
                : CellRect{cells[cell::FirstMeterSlot + length].left, 0, kMeterWidth, kMeterHeight};
        fillRect(buffer, cleared.toQRect(), background);
    }

    for (int i = 0; i < length; ++i) {
        const QChar character = text[i];
        const int glyph =
            character.isDigit() ? cell::FirstDigit + character.digitValue() : cell::Separator;
        const CellRect slot = cells[cell::FirstMeterSlot + firstSlot + i].moved(-shift, 0);
        // The slot is cleared first so that a glyph smaller than its slot
        // leaves no trace of the character drawn there before.
        fillRect(buffer, slot.toQRect(), background);
        copyRect(buffer, QPoint(slot.left, slot.top), digits, cells[glyph].toQRect());
    }
}

} // namespace vexley
