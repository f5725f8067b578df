// advise: the advisor's hold for five dealt cards under one strategy list:
// the hand-made table where the game has one, else (or with --derive) the
// list derived from the exact analysis.

#include "engine/hand_analysis.h"
#include "strategy/derived_advisor.h"
#include "strategy/hold_advisor.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/list_choice.h"
#include "tools/analyze/options.h"

#include <cstdio>

namespace vexley::analyze {

namespace {

// Answers each hand named by the command's words with one tab-separated line of rank, row name,
// value and hold. runAdvise parses the arguments into a list choice, then hands answerHands a
// lambda that asks either the hand-made table or the derived list; both lambdas format through
// adviceLine, so the output looks the same whichever list was chosen. The hold is written lowest
// bit first, in the order of the cards: mask 3 becomes 11000.
std::string adviceLine(int rank, std::string_view name, double value, unsigned mask) {
    char number[32];
    std::snprintf(number, sizeof number, "%.4f", value);
    std::string text = std::to_string(rank) + '\t' + std::string(name) + '\t' + number + '\t';
    for (int i = 0; i < kHandSize; ++i) {
        text += ((mask >> i) & 1u) != 0 ? '1' : '0';
    }
    return text;
}

} // namespace

int runAdvise(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<ListCommandLine> command =
        parseListCommandLine(args, ListCommand::Advise, error);
    if (!command) {
        return reportError(io, error.message);
    }
    const CommandLine& line = command->line;
    const ListChoice* choice = &command->choice;
    if (choice->handMade) {
        const StrategyTable& table = *choice->handMade;
        return answerHands(line.words, io, [&table](const std::array<Card, kHandSize>& cards) {
            const HoldAdvice advice = adviseHold(analyseHand(cards), table);
            return adviceLine(advice.strategyRank, advice.row->name,
                              static_cast<double>(advice.row->expectedValue),
                              holdMask(advice.advisedHold));
        });
    }
    // Reached only without a hand-made table, so both derived and rules must be set in the choice
    // here; neither is tested.
    const DerivedStrategy& list = *choice->derived;
    const GameRules& rules = *choice->rules;
    return answerHands(line.words, io, [&](const std::array<Card, kHandSize>& cards) {
        const DerivedAdvice advice = adviseByList(rules, list, cards);
        // Ranks count from 1 and rows from 0: rank 1 reads rows[0].
        return adviceLine(advice.rank, list.rows[static_cast<std::size_t>(advice.rank - 1)].name,
                          advice.rowValue, advice.mask);
    });
}

} // namespace vexley::analyze
