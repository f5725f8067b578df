#pragma once

// Advice from a derived strategy list: the first row whose class the dealt
// hand contains, and of that class's holds the one worth most (two "3
// Royal"s, two "Jack"s), as the list's return counts it.

#include "engine/card.h"
#include "engine/game_rules.h"
#include "strategy/strategy_derivation.h"

#include <array>
#include <string>

namespace vexley {

struct DerivedAdvice {
    unsigned mask = 0;     // bit i set: hold the card at dealt position i
    int rank = 0;          // 1-based row of the list
    std::string holdClass; // the class of the row that plays the deal
    double rowValue = 0;   // the row's value
};

// `strategy` must be a list of game `rules` (every list ends with "Redraw",
// which every deal contains).
DerivedAdvice adviseByList(const GameRules& rules, const DerivedStrategy& strategy,
                           const std::array<Card, kHandSize>& dealt);

} // namespace vexley
