/*
 * Turns the arguments of a command that reads the round history into an open, read-only
 * RoundHistory, or into one reported error and a null pointer. Options are parsed and stray words
 * refused before the path is chosen, so a bad command line is reported without opening a database.
 */
#include "tools/analyze/history_db.h"

#include "tools/analyze/options.h"

namespace vexley::analyze {

std::unique_ptr<RoundHistory> openHistoryOption(std::string_view command,
                                                std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<CommandLine> line = parseCommandLine(args, {"--db"}, error);
    if (!line) {
        reportError(io, error.message);
        return nullptr;
    }
    if (!line->words.empty()) {
        reportError(io, std::string(command) + " takes no cards (unexpected \"" +
                            line->words.front() + "\")");
        return nullptr;
    }
    const std::optional<std::string_view> db = line->option("--db");
    const QString path = db ? QString::fromUtf8(db->data(), static_cast<qsizetype>(db->size()))
                            : RoundHistory::defaultPath();
    auto history = std::make_unique<RoundHistory>(path, RoundHistory::Access::ReadOnly);
    if (!history->isOpen()) {
        // simplified() folds line breaks into single spaces; otherwise reportError would print
        // them as \x0a.
        reportError(io, history->problem().simplified().toStdString());
        return nullptr;
    }
    return history;
}

} // namespace vexley::analyze
