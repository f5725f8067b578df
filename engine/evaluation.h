#pragma once

// Ranks five cards into a pay category and pays a hand.

#include "engine/card.h"
#include "engine/game_rules.h"
#include "engine/hand.h"
#include "engine/hand_analysis.h"
#include "engine/pay_tables.h"

#include <array>
#include <cstdint>

namespace vexley {

// The category of a hand together with the analysis it was ranked from. The
// game session keeps the dealt hand's analysis for the hold advisor.
struct Evaluation {
    std::int32_t category = category::NoWin;
    HandInfoType analysis;
};

// Maps an analysis to a Jacks or Better category 0..9 (first rule that
// holds: royal, straight flush, four of a kind, full house, flush, straight,
// trips, two pair, Jacks or better, else no win).
std::int32_t categoryOf(const HandInfoType& analysis);

// Analyses five cards and ranks them under a game's rules.
Evaluation evaluateCards(const GameRules& rules, const std::array<Card, kHandSize>& cards);

// Analyses a hand's five cards and ranks them under a game's rules.
Evaluation evaluateHand(const GameRules& rules, const Hand& hand);

// Sets the hand's category and win under a game's rules and `row`. An
// inactive hand gets category 0 and keeps its win (the round start has set it
// to 0); an active hand wins winFor(category, bet).
void payHand(const GameRules& rules, Hand& hand, const PayTable& row);

// The same under the rules of the two played games, Jacks or Better and
// Bonus Deluxe, which rank hands alike.
Evaluation evaluateCards(const std::array<Card, kHandSize>& cards);
Evaluation evaluateHand(const Hand& hand);
void payHand(Hand& hand, const PayTable& row);

} // namespace vexley
