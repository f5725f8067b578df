#pragma once

// Counts the outcomes of one hold directly, without prepared tables: how many
// of the possible draws from the 47 unseen cards end in each pay category.

#include "engine/card.h"
#include "strategy/analyzer_tables.h"

#include <array>

namespace vexley::analyzer {

// Outcome counts of holding the cards of `dealt` whose bit is set in
// `holdMask` (bit i = dealt position i) and drawing the rest from the 47
// cards not dealt. The counts add up to C(47, 5 - held).
//
// Works by ranks rather than by cards: a running count over the thirteen
// ranks of the ways to draw so many cards of each rank, by the rank groups
// they make with the held cards; straights are counted per run of five ranks
// and flushes per suit.
CategoryCounts countDraws(const std::array<Card, kHandSize>& dealt, unsigned holdMask);

} // namespace vexley::analyzer
