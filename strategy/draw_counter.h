#pragma once

// Counts the outcomes of one hold directly, without prepared tables: how many
// of the possible draws from the 47 unseen cards end in each pay category of
// the game.

#include "engine/card.h"
#include "strategy/analyzer_tables.h"

#include <array>

namespace vexley::analyzer {

// Outcome counts of holding the cards of `dealt` whose bit is set in
// `holdMask` (bit i = dealt position i) and drawing the rest from the 47
// cards not dealt, ranked by `ranking`. The counts add up to C(47, 5 - held).
//
// Works by ranks rather than by cards: every final hand is first counted by
// its ranks alone, as if its suits differed (the ways to draw so many cards
// of each rank multiply), then the hands whose cards share a suit are counted
// per suit and moved to their suited category.
CategoryCounts countDraws(const HandRanking& ranking, const std::array<Card, kHandSize>& dealt,
                          unsigned holdMask);

// Counts, the same way, all five-card hands of the whole deck that contain
// the `count` (0..4) given cards.
CategoryCounts countCompletions(const HandRanking& ranking, const Card* cards, int count);

} // namespace vexley::analyzer
