#include "ui/game/round/hold_mistake.h"

#include "session/number_format.h"
#include "strategy/hold_advisor.h"
#include "ui/game/round/perfect_play.h"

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

const DealtHandAdvice& HoldMistakeCheck::advise(const HandInfoType& dealt, StrategyGame game,
                                                bool altPayTable) {
    lastAdvice_ = adviseDealtHand(dealt, game, altPayTable);
    return lastAdvice_;
}

HoldVerdict HoldMistakeCheck::check(std::uint8_t playerHeldBits,
                                    const std::array<Card, kHandSize>& dealtCards,
                                    const RoundValuation* exactValues) const {
    HoldVerdict verdict;
    verdict.mistake = exactValues != nullptr ? exactValues->isMistake(playerHeldBits)
                                             : isHoldMistake(playerHeldBits, lastAdvice_);
    if (!verdict.mistake) {
        return verdict;
    }
    MistakePanelDisplay& panel = verdict.panel;
    if (exactValues != nullptr) {
        panel = perfectPlayPanel(dealtCards, *exactValues, playerHeldBits);
    } else {
        for (int k = 0; k < kHandSize; ++k) {
            panel.advisedHold[static_cast<std::size_t>(k)] = lastAdvice_.holds(k);
        }
        panel.strategyRank = lastAdvice_.strategyRank;
        panel.rowName = lastAdvice_.rowName;
        panel.expectedValue = formatExpectedValue(lastAdvice_.expectedValue);
    }
    return verdict;
}

} // namespace vexley
