// table: the whole strategy table of a game and pay table, in the list format
// of the strategy table dialog.

#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"

#include <ostream>

namespace vexley::analyze {

int runTable(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<StrategyCommandLine> command = parseStrategyCommandLine(args, error);
    if (!command) {
        return reportError(io, error.message);
    }
    const CommandLine& line = command->line;
    const GameChoice& choice = command->choice;
    if (!line.words.empty()) {
        return reportError(io, "table takes no cards (unexpected \"" + line.words.front() + "\")");
    }
    const StrategyTable table = strategyTable(choice.game, choice.altPayTable);
    for (int rank = 1; rank <= table.size(); ++rank) {
        io.out << formatStrategyLine(rank, table.row(rank)) << '\n';
    }
    return kExitOk;
}

} // namespace vexley::analyze
