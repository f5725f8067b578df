/*
 * Picks the strategy list that goes with the pays chosen on the command line. parseListCommandLine
 * splits the arguments, then parseListChoice lets parsePayChoice settle game and pays and fills in
 * either the hand-made table or a derived list.
 */
#include "tools/analyze/list_choice.h"

#include "strategy/derived_strategy_cache.h"
#include "tools/analyze/pay_choice.h"

#include <utility>

namespace vexley::analyze {

std::optional<ListChoice> parseListChoice(const CommandLine& line, UsageError& error) {
    const std::optional<PayChoice> pays = parsePayChoice(line, error);
    if (!pays) {
        return std::nullopt;
    }
    ListChoice choice;
    choice.rules = &pays->rules();
    choice.row = pays->row;
    choice.description = pays->description;
    // --pays forces a derived list even beside --paytable, because advisorTable then belongs to
    // the named table and not to the pays in `row`.
    const bool derive = line.option("--derive") || line.option("--pays") || !pays->advisorTable;
    if (derive) {
        choice.derived = cachedOrDerivedStrategy(*choice.rules, choice.row);
    } else {
        choice.handMade = pays->advisorTable;
    }
    return choice;
}

std::optional<ListCommandLine> parseListCommandLine(std::span<const std::string> args,
                                                    ListCommand command, UsageError& error) {
    const bool table = command == ListCommand::Table;
    // Only the table command knows --pays; for advise it is an unknown option.
    std::optional<CommandLine> line =
        table ? parseCommandLine(args, {"--game", "--paytable", "--pays"}, error, {"--derive"})
              : parseCommandLine(args, {"--game", "--paytable"}, error, {"--derive"});
    if (!line) {
        return std::nullopt;
    }
    // Before the list: deriving one takes a few seconds.
    if (table && !line->words.empty()) {
        error.message = "table takes no cards (unexpected \"" + line->words.front() + "\")";
        return std::nullopt;
    }
    std::optional<ListChoice> choice = parseListChoice(*line, error);
    if (!choice) {
        return std::nullopt;
    }
    return ListCommandLine{std::move(*line), std::move(*choice)};
}

} // namespace vexley::analyze
