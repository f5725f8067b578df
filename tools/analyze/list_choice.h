#pragma once

// The strategy list a command follows: the hand-made strategy table of a
// game and pay table, or the list derived from the exact analysis (for the
// games without a hand-made table, for pays given with --pays, and with
// --derive). Derived lists come from the cache of derived lists when it has
// them (see derived_strategy_cache.h).

#include "engine/game_rules.h"
#include "strategy/strategy_derivation.h"
#include "strategy/strategy_tables.h"
#include "tools/analyze/options.h"

#include <optional>
#include <span>
#include <string>

namespace vexley::analyze {

struct ListChoice {
    const GameRules* rules = nullptr;
    PayTable row{};
    std::string description; // "Jacks or Better 9/6" or "Jacks or Better, pays 0,1,..."
    std::optional<StrategyTable> handMade;
    std::optional<DerivedStrategy> derived; // set exactly when handMade is not
};

// --game, --paytable or --pays (as parsePayChoice) and the flag --derive.
std::optional<ListChoice> parseListChoice(const CommandLine& line, UsageError& error);

// The command line of a command that reads one strategy list (advise, table)
// and the list it chooses: --game, --paytable and --derive, and for table
// --pays and no other words.
struct ListCommandLine {
    CommandLine line;
    ListChoice choice;
};
enum class ListCommand { Advise, Table };
std::optional<ListCommandLine> parseListCommandLine(std::span<const std::string> args,
                                                    ListCommand command, UsageError& error);

} // namespace vexley::analyze
