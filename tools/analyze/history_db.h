#pragma once

// The round history the history and ledger commands read: the game's own, or
// the file named with --db PATH. Opened for reading only.

#include "history/round_history.h"
#include "tools/analyze/commands.h"

#include <memory>
#include <span>
#include <string>

namespace vexley::analyze {

// The open history, or nothing after one line on stderr (status kExitUsage):
// a bad command line, a missing file, or one that is not a history.
std::unique_ptr<RoundHistory> openHistoryOption(std::string_view command,
                                                std::span<const std::string> args, CommandIo& io);

} // namespace vexley::analyze
