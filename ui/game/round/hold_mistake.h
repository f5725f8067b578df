#pragma once

// The advisor's hold for a dealt hand in the form the round needs, and the
// mistake check of the Show Mistakes mode: the player's five hold flags
// against the advised ones.
// Holds are five bits, bit k for card position k, as the engine's held flags
// give them.

#include "engine/hand_analysis.h"
#include "strategy/strategy_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vexley {

struct DealtHandAdvice {
    std::uint8_t heldBits = 0; // bit k set: hold card k
    int strategyRank = 0;      // rank of the chosen row, 1 = best
    QString rowName;           // the row's name in the active strategy table
    double expectedValue = 0;  // credits back per credit bet

    bool holds(int position) const { return ((heldBits >> position) & 1u) != 0; }
};

// The advice for the analysed dealt hand under the game's active table.
DealtHandAdvice adviseDealtHand(const HandInfoType& dealt, StrategyGame game, bool altPayTable);

// A mistake is any position whose hold differs from the advice; another hold
// of the same strategy row is still a mistake.
inline bool isHoldMistake(std::uint8_t playerHeldBits, const DealtHandAdvice& advice) {
    return (playerHeldBits & 0x1F) != (advice.heldBits & 0x1F);
}

} // namespace vexley
