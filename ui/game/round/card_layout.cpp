/*
 * Computes where cards and their parts are painted, as fixed offsets from each card's top-left
 * corner.
 */
#include "ui/game/round/card_layout.h"

namespace vexley {

HandLayout layoutSlots(const std::array<SlotRect, kHandSize>& cardRects) {
    HandLayout layout{};
    for (int j = 0; j < kHandSize; ++j) {
        CardSlotRects& slot = layout[j];
        const SlotRect& r = cardRects[j];
        slot.cardRect = r;
        // For a card at 102, 0 the rank spans x 106 to 142 and y 6 to 35.
        slot.rankRect = SlotRect::fromSize(r.left + 4, r.top + 6, 37, 30);
        slot.smallSuitRect = SlotRect::fromSize(r.left + 3, r.top + 38, 35, 34);
        slot.largeSuitRect = SlotRect::fromSize(r.left + 20, r.top + 79, 53, 52);
        slot.faceRect = SlotRect::fromSize(r.left + 34, r.top + 4, 59, 74);
    }
    return layout;
}

std::array<SlotRect, kHandSize> standardCardRects(int handIndex) {
    // Indexed by hand, so handIndex must be 0, 1 or 2.
    static constexpr std::array<std::int32_t, kHandCount> kTops{320, 149, 0};
    std::array<SlotRect, kHandSize> rects{};
    for (int j = 0; j < kHandSize; ++j) {
        rects[j] = SlotRect::fromSize(102 * j, kTops[handIndex], 95, 136);
    }
    return rects;
}

} // namespace vexley
