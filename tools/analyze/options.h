#pragma once

// Option parsing and error reporting shared by the vexley-analyze commands.

#include "engine/card.h"
#include "engine/game_rules.h"
#include "tools/analyze/commands.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexley::analyze {

inline constexpr std::string_view kProgramName = "vexley-analyze";

// A problem with the command line or an input line, reported as one line on
// stderr.
struct UsageError {
    std::string message;
};

// Writes "vexley-analyze: <message>" on stderr and returns kExitUsage. The
// message is written through escapedForTerminal, as it may quote outside
// text (an argument, an input line, a file name).
int reportError(CommandIo& io, std::string_view message);

// `text` made safe to write to a terminal: control and format characters
// cannot move the cursor, change colours or turn text around. C0 controls and
// DEL become \xNN (escape is \x1b), bytes that are not valid UTF-8 \xNN, C1
// controls, format characters and the line and paragraph separators \uNNNN
// (\U00NNNNNN beyond U+FFFF), and the backslash itself \\. Other text,
// letters of every script included, stays as it is.
std::string escapedForTerminal(std::string_view text);

// A command line split into options ("--name value" or "--name=value") and
// the other words, in order. "-" on its own is a word (standard input).
struct CommandLine {
    std::map<std::string, std::string, std::less<>> options;
    std::vector<std::string> words;

    std::optional<std::string_view> option(std::string_view name) const;
};

// Splits args; any option not in `known` or `flags` is an error, as is a
// known option without a value, a flag with one (flags are kept with an
// empty value) or any option given twice.
std::optional<CommandLine> parseCommandLine(std::span<const std::string> args,
                                            std::initializer_list<std::string_view> known,
                                            UsageError& error,
                                            std::initializer_list<std::string_view> flags = {});

// The game chosen with --game and one of the games' keys (jacks, bonus,
// deluxe, deuces, ...). Required.
const GameRules* parseGameOption(const CommandLine& line, UsageError& error);

// The flag of the pay table chosen with --paytable, one of the game's two
// names (required).
std::optional<bool> parsePayTableOption(const GameRules& rules, const CommandLine& line,
                                        UsageError& error);

// Five cards from the words of the command line, or "-": read hands from
// standard input.
bool readsStandardInput(const std::vector<std::string>& words);

// The longest line of hands read from standard input, in bytes.
inline constexpr std::size_t kMaxInputLine = 4096;

// Runs `answer` on the five cards given as words, or, with "-", on every
// non-blank line of standard input, printing one line per good hand. A bad
// line is reported on stderr with its line number and skipped; the status is
// then kExitUsage once all lines are done. A line longer than kMaxInputLine
// is such a bad line; its bytes beyond the limit are passed over, never
// kept, so any input is read in little memory.
using HandAnswer = std::function<std::string(const std::array<Card, kHandSize>&)>;
int answerHands(const std::vector<std::string>& words, CommandIo& io, const HandAnswer& answer);

} // namespace vexley::analyze
