#include "engine/evaluation.h"

namespace vexley {

std::int32_t categoryOf(const HandInfoType& a) {
    if (a.royalFlush) {
        return category::RoyalFlush;
    }
    if (a.straightFlush) {
        return category::StraightFlush;
    }
    if (a.handType == HandType::FourOfAKind) {
        return category::FourOfAKind;
    }
    if (a.handType == HandType::FullHouse) {
        return category::FullHouse;
    }
    if (a.flush) {
        return category::Flush;
    }
    if (a.straight) {
        return category::Straight;
    }
    switch (a.handType) {
    case HandType::ThreeOfAKind:
        return category::ThreeOfAKind;
    case HandType::TwoPair:
        return category::TwoPair;
    case HandType::HighPair:
        return category::JacksOrBetter;
    default:
        return category::NoWin;
    }
}

Evaluation evaluateCards(const std::array<Card, kHandSize>& cards) {
    Evaluation result;
    analyseHand(cards, result.analysis);
    result.category = categoryOf(result.analysis);
    return result;
}

Evaluation evaluateHand(const Hand& hand) {
    return evaluateCards(hand.cards());
}

void payHand(Hand& hand, const PayTable& row) {
    if (!hand.active) {
        hand.category = category::NoWin;
        return;
    }
    hand.category = evaluateHand(hand).category;
    hand.win = hand.category > category::NoWin ? winFor(row, hand.category, hand.bet) : 0;
}

} // namespace vexley
