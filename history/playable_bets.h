#pragma once

// A stored round's bets, read back from the history or the journal, are
// outside input: a damaged or foreign file can hold any numbers. Only bets
// the game could have placed come back, so that nothing reading a round
// indexes a table with a stranger's number.

#include "strategy/round_value.h"

#include <algorithm>

namespace vexley {

inline constexpr int kLargestHandBet = 20; // coins on one hand

// Every hand's bet lies in 0..kLargestHandBet (0 sits the hand out).
inline bool handBetsInRange(const RoundBets& bets) {
    return std::all_of(bets.begin(), bets.end(),
                       [](int bet) { return bet >= 0 && bet <= kLargestHandBet; });
}

} // namespace vexley
