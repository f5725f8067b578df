// table: the whole strategy list of a game and pay table, in the list format
// of the strategy table dialog: the hand-made table where the game has one,
// else (or with --derive, or for --pays) the list derived from the exact
// analysis, followed by its return and perfect play's.

#include "tools/analyze/commands.h"
#include "tools/analyze/list_choice.h"
#include "tools/analyze/options.h"

#include <ostream>

namespace vexley::analyze {

int runTable(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<ListCommandLine> command =
        parseListCommandLine(args, ListCommand::Table, error);
    if (!command) {
        return reportError(io, error.message);
    }
    const ListChoice* choice = &command->choice;
    if (choice->handMade) {
        const StrategyTable& table = *choice->handMade;
        for (int rank = 1; rank <= table.size(); ++rank) {
            io.out << formatStrategyLine(rank, table.row(rank)) << '\n';
        }
        return kExitOk;
    }
    for (const std::string& row : formatDerivedRows(*choice->derived)) {
        io.out << row << '\n';
    }
    io.out << formatDerivedReturns(*choice->derived) << '\n';
    return kExitOk;
}

} // namespace vexley::analyze
