#pragma once

// What a dealt hand is worth for the round as bet: the best hold, the
// expected win of any hold in credits, and the exact variance of the round's
// win for a hold. The three hands draw independently from their own decks, so
// the round's variance is the sum of the active hands' variances, each taken
// over the hold's final categories at the hand's own bet.

#include "engine/card.h"
#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"

#include <array>

namespace vexley {

using RoundBets = std::array<int, kRoundHands>; // coins on each hand, 0..20 (0 sits out)

// Two holds whose expected wins differ by no more than this many credits are
// worth the same: a hold is a mistake only when it costs more.
inline constexpr double kRoundingTolerance = 1e-9;

// A hold cost something against the best (credits): more than a rounding error.
constexpr bool isCostlyHold(double costCredits) {
    return costCredits > kRoundingTolerance;
}

class RoundValuation {
  public:
    // Values all 32 holds of five different cards of game `rules` under the
    // pay table `row` with `bets` (a royal's bonus from five coins included).
    // With an analyzer (of a game that ranks hands alike) the holds are
    // counted from its tables, else directly.
    RoundValuation(const GameRules& rules, const std::array<Card, kHandSize>& dealt,
                   const PayTable& row, const RoundBets& bets,
                   const ExactAnalyzer* analyzer = nullptr);
    // The same under the rules of the two played games.
    RoundValuation(const std::array<Card, kHandSize>& dealt, const PayTable& row,
                   const RoundBets& bets, const ExactAnalyzer* analyzer = nullptr);

    // The hold with the highest expected win (bit i = dealt position i held).
    unsigned bestHold() const { return values_.best().mask; }

    // Credits the round wins on average with `mask` held.
    double expectedWin(unsigned mask) const;
    double bestExpectedWin() const { return expectedWin(bestHold()); }

    // What holding `mask` costs against the best, in credits (0 for a tie).
    double cost(unsigned mask) const;
    bool isMistake(unsigned mask) const { return isCostlyHold(cost(mask)); }

    // The variance of the round's win in credits squared with `mask` held.
    double variance(unsigned mask) const;

    const HandValues& values() const { return values_; }
    const RoundBets& bets() const { return bets_; }

  private:
    const GameRules* rules_;
    PayTable row_;
    RoundBets bets_;
    HandValues values_;
};

} // namespace vexley
