#pragma once

// What the pay-table dialog shows for a pay row as the player types it: the
// exact return with perfect play at five coins a hand (the royal flush then
// pays kRoyalBonusPay per coin) and how often a hand ends in the natural
// royal flush with that play. The same figures as `vexley-analyze return
// --strategy optimal`, in one call.
//
// A whole table takes about a tenth of a second on two cores (bench-analyzer
// BM_PayRowFigures), so a dialog can count it again after each change.

#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"

#include <optional>

namespace vexley {

inline constexpr int kPayRowFiguresCoins = 5;

struct PayRowFigures {
    double returnRate = 0; // credits won per credit bet (1.0 = 100 %)
    // Hands per natural royal flush; none if no hand ended in one.
    std::optional<double> royalOneIn;
};

// The figures of `row` for game `gameId`, counted by `analyzer`, which must
// rank hands as the game does (ExactAnalyzer(gameRules(gameId)) or any
// analyzer with ranksAlike(gameId)). `row` is taken as it is; check it with
// isValidPayRow first.
PayRowFigures payRowFigures(const ExactAnalyzer& analyzer, int gameId, const PayTable& row);

} // namespace vexley
