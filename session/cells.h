#pragma once

#include <QRect>

#include <array>

// The geometry of the digit meters and the button strips: where each glyph
// lies in the digit bitmap, where each character slot of a meter and each
// button slot of a strip lies, and where each button image lies in the
// button bitmap.

namespace vexley {

// A rectangle with exclusive right and bottom edges.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool contains(int x, int y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    constexpr CellRect moved(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    QRect toQRect() const { return QRect(left, top, width(), height()); }

    friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

inline constexpr int kCellCount = 45;
using CellTable = std::array<CellRect, kCellCount>;

namespace cell {
inline constexpr int FirstDigit = 0;        // 0..9: the glyphs "0".."9"
inline constexpr int Separator = 10;        // the thousands-separator glyph
inline constexpr int FirstMeterSlot = 11;   // 11..17: meter slots 0..6
inline constexpr int FirstButtonSlot = 18;  // 18..24: strip slots 0..6
inline constexpr int FirstButtonImage = 25; // 25..43: released images 0..18
inline constexpr int DigitBitmap = 44;      // the whole digit bitmap
} // namespace cell

inline constexpr int kMeterSlots = 7;
inline constexpr int kMeterWidth = 161;
inline constexpr int kMeterHeight = 41;
inline constexpr int kDigitGlyphWidth = 25;
inline constexpr int kSeparatorSlot = 3;
inline constexpr int kButtonSlots = 7;
inline constexpr int kButtonImageCount = 19;
// A pressed button image lies this far right of its released image.
inline constexpr int kPressedImageOffset = 108;

// The table as the session builds it; cell 44 spans a digit bitmap of the
// given size.
constexpr CellTable makeCells(int digitBitmapWidth, int digitBitmapHeight) {
    CellTable cells{};
    for (int d = 0; d < 10; ++d) {
        cells[cell::FirstDigit + d] = {25 * d, 0, 25 * d + 25, 41};
    }
    cells[cell::Separator] = {250, 0, 261, 41};
    constexpr std::array<int, kMeterSlots> slotLeft{0, 25, 50, 75, 86, 111, 136};
    constexpr std::array<int, kMeterSlots> slotWidth{25, 25, 25, 11, 25, 25, 25};
    for (int k = 0; k < kMeterSlots; ++k) {
        cells[cell::FirstMeterSlot + k] = {slotLeft[k], 0, slotLeft[k] + slotWidth[k], 41};
    }
    for (int s = 0; s < kButtonSlots; ++s) {
        cells[cell::FirstButtonSlot + s] = {108 * s, 0, 108 * s + 107, 28};
    }
    for (int n = 0; n < kButtonImageCount; ++n) {
        cells[cell::FirstButtonImage + n] = {0, 28 * n, 107, 28 * n + 28};
    }
    cells[cell::DigitBitmap] = {0, 0, digitBitmapWidth, digitBitmapHeight};
    return cells;
}

} // namespace vexley
