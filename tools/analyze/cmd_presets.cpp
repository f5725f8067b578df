// presets: the published pay tables of a game, each with its pays in the
// form --pays takes.

#include "engine/custom_pays.h"
#include "engine/pay_presets.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"

#include <ostream>

namespace vexley::analyze {

int runPresets(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<CommandLine> line = parseCommandLine(args, {"--game"}, error);
    if (!line) {
        return reportError(io, error.message);
    }
    if (!line->words.empty()) {
        return reportError(io,
                           "presets takes no cards (unexpected \"" + line->words.front() + "\")");
    }
    const GameRules* rules = parseGameOption(*line, error);
    if (rules == nullptr) {
        return reportError(io, error.message);
    }
    for (const PayPreset& preset : payPresets(rules->id)) {
        io.out << preset.name << '\t' << payFigures(rules->id, preset.row) << '\t' << preset.note
               << '\n';
    }
    return kExitOk;
}

} // namespace vexley::analyze
