#pragma once

// The pays and bets of the holds and return commands: a built-in pay table
// (--paytable), a published one (--preset) or any pays per category
// (--pays), the coins per hand (--coins) or a three-hand round (--bets).

#include "engine/custom_pays.h"
#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"
#include "strategy/strategy_tables.h"
#include "tools/analyze/options.h"

#include <optional>
#include <string>

namespace vexley::analyze {

inline constexpr int kMaxBet = 20; // coins per hand

struct PayChoice {
    int gameId = 0;
    PayTable row{};
    // The game's named table whose advisor plays: the one of --paytable, or
    // of --preset when it names one of the game's own two; none for --pays
    // or another published table alone.
    std::optional<bool> advisorPayTable;
    // That table's hand-made strategy table, where the game has one; the
    // other games' advisor follows the list derived for the table.
    std::optional<StrategyTable> advisorTable;
    std::string description; // "Jacks or Better 9/6" or "Jacks or Better, pays 0,1,..."

    const GameRules& rules() const { return gameRules(gameId); }
};

// --game and either --paytable or --pays a,b,c,... (one whole number per
// category of the game, the pay per coin of categories 0 up; category 0 must
// pay 0). With both, the pays come from --pays and the advisor follows the
// table of --paytable. Or --preset NAME alone: one of the game's published tables
// (pay_presets.h); the game's own two are then the same as --paytable.
std::optional<PayChoice> parsePayChoice(const CommandLine& line, UsageError& error);

// --coins N (1..20), or 5 when absent.
std::optional<int> parseCoins(const CommandLine& line, UsageError& error);

// --bets a,b,c: the coins on each of the three hands (0..20, at least one
// above 0).
std::optional<std::array<int, kRoundHands>> parseBets(std::string_view text, UsageError& error);

} // namespace vexley::analyze
