// advise: the advisor's hold for five dealt cards under one strategy table.

#include "engine/hand_analysis.h"
#include "strategy/hold_advisor.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"

#include <cstdio>

namespace vexley::analyze {

namespace {

std::string adviceLine(const HoldAdvice& advice) {
    char value[32];
    std::snprintf(value, sizeof value, "%.4f", static_cast<double>(advice.row->expectedValue));
    std::string text = std::to_string(advice.strategyRank) + '\t' + std::string(advice.row->name) +
                       '\t' + value + '\t';
    for (const bool held : advice.advisedHold) {
        text += held ? '1' : '0';
    }
    return text;
}

} // namespace

int runAdvise(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<StrategyCommandLine> command = parseStrategyCommandLine(args, error);
    if (!command) {
        return reportError(io, error.message);
    }
    const CommandLine& line = command->line;
    const GameChoice& choice = command->choice;
    const StrategyTable table = strategyTable(choice.game, choice.altPayTable);
    return answerHands(line.words, io, [&table](const std::array<Card, kHandSize>& cards) {
        return adviceLine(adviseHold(analyseHand(cards), table));
    });
}

} // namespace vexley::analyze
