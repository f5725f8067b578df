#include "engine/evaluation.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vexley {

namespace {

// The category each rank-group class earns by itself; a low pair wins nothing.
constexpr std::array<std::int32_t, 7> kGroupCategory{
    category::NoWin,         // NoPair
    category::NoWin,         // LowPair
    category::JacksOrBetter, // HighPair
    category::TwoPair,       // TwoPair
    category::ThreeOfAKind,  // ThreeOfAKind
    category::FullHouse,     // FullHouse
    category::FourOfAKind,   // FourOfAKind
};

// `value` when `set`, else 0, without a branch.
constexpr std::int32_t when(bool set, std::int32_t value) {
    return -static_cast<std::int32_t>(set) & value;
}

} // namespace

std::int32_t categoryOf(const HandInfoType& a) {
    // The rules are tried in falling category order, so the first that holds
    // gives the highest category among those that hold: take the maximum.
    // (Evaluated for every hand, so without branches.)
    std::int32_t result = kGroupCategory[static_cast<std::size_t>(a.handType)];
    result = std::max(result, when(a.straight, category::Straight));
    result = std::max(result, when(a.flush, category::Flush));
    result = std::max(result, when(a.straightFlush, category::StraightFlush));
    result = std::max(result, when(a.royalFlush, category::RoyalFlush));
    return result;
}

Evaluation evaluateCards(const GameRules& rules, const std::array<Card, kHandSize>& cards) {
    // The analysis is built in place in the result.
    Evaluation result{category::NoWin, analyseHand(cards)};
    result.category = rules.categoryOf(cards);
    return result;
}

Evaluation evaluateHand(const GameRules& rules, const Hand& hand) {
    return evaluateCards(rules, hand.cards());
}

void payHand(const GameRules& rules, Hand& hand, const PayTable& row) {
    if (!hand.active) {
        hand.category = category::NoWin;
        return;
    }
    hand.category = evaluateHand(rules, hand).category;
    hand.win = winFor(rules, row, hand.category, hand.bet); // 0 for no win
}

Evaluation evaluateCards(const std::array<Card, kHandSize>& cards) {
    return evaluateCards(gameRules(game::JacksOrBetter), cards);
}

Evaluation evaluateHand(const Hand& hand) {
    return evaluateCards(hand.cards());
}

void payHand(Hand& hand, const PayTable& row) {
    payHand(gameRules(game::JacksOrBetter), hand, row);
}

} // namespace vexley
