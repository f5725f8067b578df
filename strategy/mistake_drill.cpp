/*
 * Runs the practice queue: the front card is taken off, the hold is judged by a fresh valuation
 * under the card's own game, pay row and bets, and the card returns to the back unless it is
 * retired.
 */
#include "strategy/mistake_drill.h"

#include <cassert>

namespace vexley {

DrillCard DrillCard::of(const RoundRecord& record) {
    return DrillCard{record.id, record.gameId,    record.altPayTable, record.bets, record.dealt,
                     0,         record.customPays};
}

MistakeDrill::MistakeDrill(std::vector<DrillCard> cards, const ExactAnalyzer* analyzer)
    : cards_(cards.begin(), cards.end()), analyzer_(analyzer) {}

DrillAnswer MistakeDrill::answer(unsigned heldMask) {
    assert(!cards_.empty());
    // Copied because pop_front destroys the element at the front.
    DrillCard card = cards_.front();
    cards_.pop_front();
    const RoundValuation value(gameRules(card.gameId), card.dealt, card.payRow(), card.bets,
                               analyzer_);
    DrillAnswer result;
    result.heldMask = heldMask;
    result.bestMask = value.bestHold();
    result.heldExpected = value.expectedWin(heldMask);
    result.bestExpected = value.bestExpectedWin();
    result.right = !value.isMistake(heldMask);
    // Right, wrong, right, right gives counts 1, 0, 1, 2, and only the last retires the card.
    card.rightInARow = result.right ? card.rightInARow + 1 : 0;
    result.retired = card.rightInARow >= kRightHoldsToRetire;
    if (!result.retired) {
        cards_.push_back(card);
    }
    result.card = card;
    return result;
}

} // namespace vexley
