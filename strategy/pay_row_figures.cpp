/*
 * Has the analyzer count perfect play for one pay row at a fixed coin count, then turns the result
 * into a return rate and a royal flush frequency.
 */
#include "strategy/pay_row_figures.h"

#include "engine/game_rules.h"

#include <cassert>

namespace vexley {

PayRowFigures payRowFigures(const ExactAnalyzer& analyzer, int gameId, const PayTable& row) {
    assert(analyzer.ranksAlike(gameId));
    const GameRules& rules = gameRules(gameId);
    PayTableOptions options; // perfect play only
    const PayTableReturn result =
        analyzer.analyzePayTable(handPays(rules, row, kPayRowFiguresCoins), options);
    PayRowFigures figures;
    figures.returnRate = result.optimal->returnRate();
    const std::int64_t royals =
        result.optimal->finals[static_cast<std::size_t>(rules.place(HandKind::RoyalFlush))];
    // Guards the division: with no royals counted, royalOneIn stays unset.
    if (royals > 0) {
        figures.royalOneIn =
            static_cast<double>(StrategyReturn::kTotalFinals) / static_cast<double>(royals);
    }
    return figures;
}

} // namespace vexley
