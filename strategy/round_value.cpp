/*
 * Values the holds of a dealt hand once, in the constructor, and answers later questions from the
 * stored result. Bets are clamped first, so a negative bet counts as a hand sitting out. The pay
 * row and bets are kept because variance works out the wins again per category and hand, while
 * expectedWin and cost need only the stored totals.
 */
#include "strategy/round_value.h"

namespace vexley {

namespace {

// Holds products of two 64-bit figures, which can outgrow 64 bits.
__extension__ using Wide = __int128;

RoundBets clampedBets(const RoundBets& bets) {
    RoundBets result{};
    for (std::size_t h = 0; h < bets.size(); ++h) {
        result[h] = bets[h] > 0 ? bets[h] : 0;
    }
    return result;
}

HandValues valueHolds(const std::array<Card, kHandSize>& dealt, const RoundPays& pays,
                      const ExactAnalyzer* analyzer) {
    // An analyzer prepared for a game that ranks hands otherwise cannot
    // answer; the holds are then counted directly.
    return analyzer != nullptr && analyzer->ranksAlike(pays.gameId)
               ? analyzer->analyzeHand(dealt, pays)
               : analyzeHandDirect(dealt, pays);
}

} // namespace

// The initializer of values_ reads bets_, so bets_ must stay declared before values_ in the class.
RoundValuation::RoundValuation(const GameRules& rules, const std::array<Card, kHandSize>& dealt,
                               const PayTable& row, const RoundBets& bets,
                               const ExactAnalyzer* analyzer)
    : rules_(&rules), row_(row), bets_(clampedBets(bets)),
      values_(valueHolds(dealt, roundPays(rules, row, bets_), analyzer)) {}

RoundValuation::RoundValuation(const std::array<Card, kHandSize>& dealt, const PayTable& row,
                               const RoundBets& bets, const ExactAnalyzer* analyzer)
    : RoundValuation(gameRules(game::JacksOrBetter), dealt, row, bets, analyzer) {}

double RoundValuation::expectedWin(unsigned mask) const {
    const HoldValue& hold = values_.forMask(mask);
    return static_cast<double>(hold.totalWin) / static_cast<double>(hold.draws);
}

double RoundValuation::cost(unsigned mask) const {
    // Compared on whole numbers first, so equal holds cost exactly nothing.
    const HoldValue& best = values_.best();
    const HoldValue& hold = values_.forMask(mask);
    // Cross-multiplied because holds can have different draw counts: 6 won over 2 draws against 10
    // over 4 gives 6*4 - 10*2 = 4, and 4 / (2*4) = 0.5 credits.
    const Wide difference = static_cast<Wide>(best.totalWin) * hold.draws -
                            static_cast<Wide>(hold.totalWin) * best.draws;
    if (difference <= 0) {
        return 0.0;
    }
    return static_cast<double>(static_cast<long double>(difference) /
                               (static_cast<long double>(best.draws) * hold.draws));
}

double RoundValuation::variance(unsigned mask) const {
    // Per hand: (n * sum of squares - sum^2) / n^2 over the n draws, on whole
    // numbers so the subtraction loses nothing.
    const HoldValue& hold = values_.forMask(mask);
    const Wide draws = hold.draws;
    long double total = 0;
    for (const int bet : bets_) {
        if (bet <= 0) {
            continue;
        }
        // With 4 draws of which one wins 8, sum is 8 and sumOfSquares 64, so the hand adds (4*64 -
        // 8*8) / 16 = 12.
        Wide sum = 0;
        Wide sumOfSquares = 0;
        for (int c = 0; c < rules_->categoryCount(); ++c) {
            const Wide win = winFor(*rules_, row_, c, bet);
            sum += hold.outcomes[c] * win;
            sumOfSquares += hold.outcomes[c] * win * win;
        }
        total += static_cast<long double>(draws * sumOfSquares - sum * sum) /
                 (static_cast<long double>(draws) * static_cast<long double>(draws));
    }
    return static_cast<double>(total);
}

} // namespace vexley
