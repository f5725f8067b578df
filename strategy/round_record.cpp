#include "strategy/round_record.h"

namespace vexley {

void valueRound(RoundRecord& record, const ExactAnalyzer* analyzer) {
    const RoundValuation value(record.dealt, payTableFor(record.gameId, record.altPayTable),
                               record.bets, analyzer);
    record.bestMask = value.bestHold();
    record.ownExpected = value.expectedWin(record.heldMask);
    record.bestExpected = value.bestExpectedWin();
    record.variance = value.variance(record.heldMask);
}

} // namespace vexley
