#pragma once

// How a total bet over the three hands is shared out, and which bet levels the
// side panels and bet ovals show for it.

#include "engine/poker_session.h"

#include <array>
#include <cstdint>

namespace vexley {

struct BetSplit {
    std::array<std::int32_t, 3> handBets{}; // credits on hand 0, 1, 2
    std::int32_t levels = 0;                // different non-zero per-hand bets shown: 0, 1 or 2
    std::int32_t high = 0;                  // the larger per-hand bet (hand 0's)
    std::int32_t low = 0;                   // the smaller one when there are two levels, else 0
    // 1 when hand k bets as much as hand 0, else 2 (entry 0 is always 1).
    std::array<std::int32_t, 3> handLevels{};

    friend constexpr bool operator==(const BetSplit&, const BetSplit&) = default;
};

// The credits go to hand 0, 1, 2, 0, 1, 2, ... in turn. A total of 1, 2 or 3
// counts as one level, although 2 leaves hand 2 without a bet: the panels
// show the figures of the single coin every betting hand carries.
constexpr BetSplit makeBetSplit(std::int32_t total) {
    BetSplit split;
    for (int k = 0; k < 3; ++k) {
        split.handBets[k] = handShareOfBet(total, k);
    }
    if (total <= 0) {
        split.levels = 0;
    } else {
        split.levels = (total <= 3 || total % 3 == 0) ? 1 : 2;
    }
    split.high = split.handBets[0];
    split.low = split.levels == 2 ? split.handBets[2] : 0;
    for (int k = 0; k < 3; ++k) {
        split.handLevels[k] = split.handBets[k] == split.handBets[0] ? 1 : 2;
    }
    return split;
}

// The split of every total bet 0..60.
inline constexpr std::array<BetSplit, kMaxTotalBet + 1> betSplitTable = [] {
    std::array<BetSplit, kMaxTotalBet + 1> table{};
    for (int t = 0; t <= kMaxTotalBet; ++t) {
        table[t] = makeBetSplit(t);
    }
    return table;
}();

// The row of a total bet; totals outside 0..60 take the nearest row.
constexpr const BetSplit& betSplit(std::int32_t total) {
    if (total < 0) {
        total = 0;
    }
    if (total > kMaxTotalBet) {
        total = kMaxTotalBet;
    }
    return betSplitTable[static_cast<std::size_t>(total)];
}

} // namespace vexley
