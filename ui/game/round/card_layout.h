#pragma once

// Where the card area paints the three hands: the card rectangles and, inside
// each card, the rectangles of its rank glyph, suit symbols and face picture.
// The engine knows only the cards; this is the screen's geometry.

#include "engine/card.h"
#include "engine/hand.h"

#include <array>
#include <cstdint>

namespace vexley {

// A rectangle in card-area pixels; right and bottom are exclusive.
struct SlotRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t width() const { return right - left; }
    constexpr std::int32_t height() const { return bottom - top; }
    constexpr bool contains(std::int32_t x, std::int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    static constexpr SlotRect fromSize(std::int32_t left, std::int32_t top, std::int32_t width,
                                       std::int32_t height) {
        return SlotRect{left, top, left + width, top + height};
    }
    friend constexpr bool operator==(const SlotRect&, const SlotRect&) = default;
};

// Where the parts of one card position are painted.
struct CardSlotRects {
    SlotRect cardRect;
    SlotRect smallSuitRect; // small suit symbol under the rank glyph
    SlotRect largeSuitRect; // large suit symbol in the lower middle
    SlotRect faceRect;      // picture of Jack, Queen, King or Ace
    SlotRect rankRect;      // rank glyph in the top-left corner
};

using HandLayout = std::array<CardSlotRects, kHandSize>;

// Each position's card rectangle and the four drawing rectangles derived
// from it.
HandLayout layoutSlots(const std::array<SlotRect, kHandSize>& cardRects);

// The card rectangles of a hand in the 504 x 457 card area: 95 x 136 cards at
// x = 0, 102, 204, 306, 408 and y = 320 (hand 0), 149 (hand 1), 0 (hand 2).
std::array<SlotRect, kHandSize> standardCardRects(int handIndex);

} // namespace vexley
