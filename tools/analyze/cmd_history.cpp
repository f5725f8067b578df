// history: every recorded round as CSV, oldest first.

#include "history/history_csv.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/history_db.h"

#include <ostream>

namespace vexley::analyze {

// Writes a header line and then one line per round, so an empty history still gives the header;
// when no history opens, it returns the usage code before printing any CSV.
int runHistory(std::span<const std::string> args, CommandIo& io) {
    const std::unique_ptr<RoundHistory> history = openHistoryOption("history", args, io);
    if (!history) {
        return kExitUsage;
    }
    io.out << roundCsvHeader() << '\n';
    for (const RoundRecord& round : history->rounds()) {
        io.out << roundCsvLine(round) << '\n';
    }
    return kExitOk;
}

} // namespace vexley::analyze
