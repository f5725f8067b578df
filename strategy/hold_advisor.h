#pragma once

// The hold advisor: which of the five dealt cards to hold. It walks the rows of
// the active strategy table from rank 1 down and takes the first row whose
// pattern the dealt hand contains; "Redraw", the last row of every table,
// always fits.

#include "engine/card.h"
#include "engine/hand_analysis.h"
#include "strategy/strategy_tables.h"

#include <array>
#include <optional>

namespace vexley {

// One flag per dealt position (0..4); set means hold that card.
using AdvisedHold = std::array<bool, kHandSize>;

// The hold as a bit set: bit i set means hold the card at dealt position i.
constexpr unsigned holdMask(const AdvisedHold& hold) {
    unsigned mask = 0;
    for (int i = 0; i < kHandSize; ++i) {
        mask |= hold[static_cast<std::size_t>(i)] ? 1u << i : 0u;
    }
    return mask;
}

struct HoldAdvice {
    AdvisedHold advisedHold{};
    int strategyRank = 0;             // 1-based rank of the chosen row in its table
    const StrategyRow* row = nullptr; // the chosen row
};

// The cards a pattern holds in the analysed hand, or nothing when the hand does
// not contain the pattern. Some tests are wide and only mean their row name at
// the row's place in a table (they rely on the narrower rows coming first).
std::optional<AdvisedHold> matchHoldPattern(HoldPattern pattern, const HandInfoType& info);

// Advice for the analysed dealt hand under a strategy table.
HoldAdvice adviseHold(const HandInfoType& info, const StrategyTable& table);

inline HoldAdvice adviseHold(const HandInfoType& info, StrategyGame game, bool altPayTable) {
    return adviseHold(info, strategyTable(game, altPayTable));
}

} // namespace vexley
