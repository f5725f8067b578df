/*
 * Turns a round's record and its exact valuation into what the screen and the round history need.
 * The bets are read from the session record and go into the valuation of the dealt cards; that
 * valuation then supplies the panel's figures and the finished round's values. Hold masks run
 * through all of it with one bit per card position. The functions share no state, so the caller
 * passes the dealt cards and the valuation along.
 */
#include "ui/game/round/perfect_play.h"

#include "ui/toolkit/card_labels.h"

namespace vexley {

RoundBets roundBetsOf(const pokerSession& record) {
    RoundBets bets{};
    for (int h = 0; h < kHandCount; ++h) {
        const Hand& hand = record.hands[static_cast<std::size_t>(h)];
        // A hand that sits out counts as 0 here even if its bet field still holds a number, so it
        // adds no bet to the valuation.
        bets[static_cast<std::size_t>(h)] = hand.active ? hand.bet : 0;
    }
    return bets;
}

RoundValuation valueDealtRound(const std::array<Card, kHandSize>& dealt,
                               const pokerSession& record) {
    return RoundValuation(gameRules(record.gameId()), dealt, record.payTable, roundBetsOf(record));
}

QString formatCredits(double credits) {
    return QString::number(credits, 'f', 2);
}

PerfectPlayFigures perfectPlayFigures(const std::array<Card, kHandSize>& dealt,
                                      const RoundValuation& value, unsigned heldMask) {
    // The values go in by position: the best hold, its expected win, the player's expected win,
    // then the cost of the player's hold.
    return {heldCardsLabel(dealt, value.bestHold()), formatCredits(value.bestExpectedWin()),
            formatCredits(value.expectedWin(heldMask)), formatCredits(value.cost(heldMask))};
}

MistakePanelDisplay perfectPlayPanel(const std::array<Card, kHandSize>& dealt,
                                     const RoundValuation& value, unsigned heldMask) {
    MistakePanelDisplay panel;
    for (int k = 0; k < kHandSize; ++k) {
        // Bit k stands for card k, so a mask of 5 (binary 00101) advises holding cards 0 and 2.
        panel.advisedHold[static_cast<std::size_t>(k)] = ((value.bestHold() >> k) & 1u) != 0;
    }
    panel.perfectPlay = perfectPlayFigures(dealt, value, heldMask);
    return panel;
}

DrillVerdictDisplay drillVerdictOf(const DrillAnswer& answer) {
    DrillVerdictDisplay verdict;
    verdict.right = answer.right;
    verdict.ownHold = heldCardsLabel(answer.card.dealt, answer.heldMask);
    verdict.ownWin = formatCredits(answer.heldExpected);
    verdict.bestHold = heldCardsLabel(answer.card.dealt, answer.bestMask);
    verdict.bestWin = formatCredits(answer.bestExpected);
    // A hold judged right shows 0.00 even if the two expected wins are not exactly equal.
    verdict.difference =
        formatCredits(answer.right ? 0.0 : answer.bestExpected - answer.heldExpected);
    verdict.retired = answer.retired;
    return verdict;
}

QString drillCaption(std::size_t cardsLeft) {
    return QStringLiteral("Drill: %1 left").arg(cardsLeft);
}

HandAnalysisRequest handAnalysisOf(const RoundRecord& round) {
    HandAnalysisRequest request;
    request.gameId = round.gameId;
    request.altPayTable = round.altPayTable;
    request.dealt = round.dealt;
    // Only the five card bits are kept before the mask is narrowed to a byte.
    request.playerHeld = static_cast<std::uint8_t>(round.heldMask & 0x1Fu);
    request.advisedHeld = static_cast<std::uint8_t>(round.advisedMask & 0x1Fu);
    for (int h = 0; h < kHandCount; ++h) {
        request.bets[static_cast<std::size_t>(h)] = round.bets[static_cast<std::size_t>(h)];
    }
    request.payTable = round.payRow();
    request.customPays = round.customPays;
    return request;
}

// Call this after the draw is paid, since the final cards and wins are read from the record's
// hands. The dealt cards come in separately because the drawn ones have taken their place there.
RoundRecord finishedRound(const pokerSession& record, const std::array<Card, kHandSize>& dealt,
                          unsigned advisedMask, const RoundValuation& value, int creditCents) {
    RoundRecord round;
    round.gameId = record.gameId();
    round.altPayTable = record.altPayTable;
    round.customPays = record.customPays;
    round.bets = roundBetsOf(record);
    round.creditCents = creditCents;
    round.dealt = dealt;
    round.heldMask = record.held.bits();
    round.advisedMask = advisedMask;
    applyValuation(round, value);
    for (int h = 0; h < kHandCount; ++h) {
        const Hand& hand = record.hands[static_cast<std::size_t>(h)];
        round.finals[static_cast<std::size_t>(h)] = hand.cards();
        // A hand that sat out adds nothing to the total win, though its cards are still recorded.
        round.win += hand.active ? hand.win : 0;
    }
    return round;
}

} // namespace vexley
