/*
 * Copies a valuation's results into a round record; heldMask must be set beforehand, since the
 * player's expected win and variance are looked up by it.
 */
#include "strategy/round_record.h"

namespace vexley {

void valueRound(RoundRecord& record, const ExactAnalyzer* analyzer) {
    applyValuation(record, RoundValuation(gameRules(record.gameId), record.dealt, record.payRow(),
                                          record.bets, analyzer));
}

void applyValuation(RoundRecord& record, const RoundValuation& value) {
    record.bestMask = value.bestHold();
    record.ownExpected = value.expectedWin(record.heldMask);
    record.bestExpected = value.bestExpectedWin();
    record.variance = value.variance(record.heldMask);
}

} // namespace vexley
