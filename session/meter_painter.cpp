#include "session/meter_painter.h"

#include "session/image_copy.h"
#include "session/number_format.h"

#include <algorithm>

namespace vexley {

namespace {

int glyphCell(QChar character) {
    return character.isDigit() ? cell::FirstDigit + character.digitValue() : cell::Separator;
}

// A number too long for the seven slots: its glyphs side by side at their
// own widths, squeezed into the meter's 161 pixels, so that the whole value
// stays readable.
void paintSqueezed(QImage& buffer, const QImage& digits, const CellTable& cells,
                   const QString& text, QColor background) {
    int width = 0;
    for (const QChar character : text) {
        width += cells[glyphCell(character)].width();
    }
    QImage line(width, kMeterHeight, buffer.format());
    line.fill(background);
    int x = 0;
    for (const QChar character : text) {
        const CellRect glyph = cells[glyphCell(character)];
        copyRect(line, QPoint(x, 0), digits, glyph.toQRect());
        x += glyph.width();
    }
    const QImage squeezed =
        line.scaled(kMeterWidth, kMeterHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copyRect(buffer, QPoint(0, 0), squeezed, squeezed.rect());
}

} // namespace

QString meterText(int value) {
    // The digit bitmap has a comma glyph and no other separator.
    return formatCount(std::max(value, 0), QLatin1Char(','));
}

void paintMeter(QImage& buffer, const QImage& digits, const CellTable& cells, int value,
                MeterAlignment alignment, QColor background) {
    const QString text = meterText(value);
    const int length = static_cast<int>(text.size());
    if (length > kMeterSlots) {
        paintSqueezed(buffer, digits, cells, text, background);
        return;
    }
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
        const int glyph = glyphCell(character);
        const CellRect slot = cells[cell::FirstMeterSlot + firstSlot + i].moved(-shift, 0);
        // The slot is cleared first so that a glyph smaller than its slot
        // leaves no trace of the character drawn there before.
        fillRect(buffer, slot.toQRect(), background);
        copyRect(buffer, QPoint(slot.left, slot.top), digits, cells[glyph].toQRect());
    }
}

} // namespace vexley
