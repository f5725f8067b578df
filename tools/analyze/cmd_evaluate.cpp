// evaluate: the pay category of five cards in a game and its name.

#include "engine/game_rules.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"

namespace vexley::analyze {

int runEvaluate(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<CommandLine> line = parseCommandLine(args, {"--game"}, error);
    if (!line) {
        return reportError(io, error.message);
    }
    // Jacks or Better when no game is named.
    const GameRules* rules = &gameRules(game::JacksOrBetter);
    if (line->option("--game")) {
        rules = parseGameOption(*line, error);
        if (rules == nullptr) {
            return reportError(io, error.message);
        }
    }
    return answerHands(line->words, io, [rules](const std::array<Card, kHandSize>& cards) {
        const std::int32_t category = rules->categoryOf(cards);
        return std::to_string(category) + '\t' +
               std::string(rules->categoryNames()[static_cast<std::size_t>(category)]);
    });
}

} // namespace vexley::analyze
