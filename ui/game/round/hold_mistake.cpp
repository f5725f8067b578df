#include "ui/game/round/hold_mistake.h"

#include "strategy/hold_advisor.h"

namespace vexley {

DealtHandAdvice adviseDealtHand(const HandInfoType& dealt, StrategyGame game, bool altPayTable) {
    const StrategyTable table = strategyTable(game, altPayTable);
    const HoldAdvice advice = adviseHold(dealt, table);
    DealtHandAdvice result;
    result.heldBits = static_cast<std::uint8_t>(holdMask(advice.advisedHold));
    result.strategyRank = advice.strategyRank;
    if (advice.row != nullptr) {
        result.rowName = QString::fromUtf8(advice.row->name.data(),
                                           static_cast<qsizetype>(advice.row->name.size()));
        result.expectedValue = advice.row->expectedValue;
    }
    return result;
}

} // namespace vexley
