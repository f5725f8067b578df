// evaluate: the pay category of five cards and its name.

#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"

namespace vexley::analyze {

int runEvaluate(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<CommandLine> line = parseCommandLine(args, {}, error);
    if (!line) {
        return reportError(io, error.message);
    }
    // The category names of Jacks or Better serve both played games.
    const auto names = gameInfo(game::JacksOrBetter).handNames;
    return answerHands(line->words, io, [names](const std::array<Card, kHandSize>& cards) {
        const std::int32_t category = evaluateCards(cards).category;
        return std::to_string(category) + '\t' +
               std::string(names[static_cast<std::size_t>(category)]);
    });
}

} // namespace vexley::analyze
