// Picks the command named by the first word and runs it with the rest.

#include "engine/game_rules.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"

#include <algorithm>
#include <ostream>

namespace vexley::analyze {

namespace {

// One line per game: its key, name, pay tables and categories.
std::string gameLines() {
    std::string text;
    for (const GameRules& rules : allGameRules()) {
        std::string key(rules.key);
        // Pads shorter keys with blanks to line up the names. A key longer than 16 characters
        // would be cut.
        key.resize(16, ' ');
        text += "      " + key + std::string(rules.name()) + ": " +
                std::string(rules.payTable(false).name) + " or " +
                std::string(rules.payTable(true).name) + ", " +
                std::to_string(rules.categoryCount()) + " categories\n";
    }
    return text;
}

// The command list, the game list and the line limit are taken from the program's own tables and
// constants, so they follow changes there. The rest is fixed text to be kept in step by hand.
void printUsage(std::ostream& out) {
    out << "Usage: " << kProgramName << " <command> [options] [cards]\n"
        << "The study tool of the Vexley video poker trainer.\n\nCommands:\n";
    for (const Command& command : kCommands) {
        out << "  " << command.usage << '\n';
    }
    out << "\nOptions:\n"
           "  --game G                  the game:\n"
        << gameLines()
        << "  --paytable P              one of the game's two pay tables (above)\n"
           "  --help                    print this text\n"
           "\nCards are a rank (A 2 3 4 5 6 7 8 9 T J Q K, also 10) and a suit (h d c s),\n"
           "in either case: As 10h td Qc. A hand is five different cards in dealt order.\n"
           "\nWith - in place of the cards, hands are read from standard input, one per\n"
           "line (cards separated by blanks or commas), and one answer line is printed\n"
           "per hand, in order. Blank lines are skipped. A bad line prints nothing on\n"
           "standard output; its error goes to standard error as \"line N: ...\" and\n"
           "the remaining lines are still answered. A line of more than "
        << kMaxInputLine
        << " characters\n"
           "is a bad line.\n"
           "\nExit status: 0 on success; 2 for bad input (an unknown command or option,\n"
           "a pay table the game does not have, not five cards, an unknown or\n"
           "duplicated card, or any bad line on standard input), with the reason on\n"
           "standard error. Control and format characters of the input quoted there\n"
           "are written escaped: \\x1b, \\u202e; a backslash as \\\\.\n";
}

bool asksForHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

} // namespace

// Writes help to standard output as a success, whereas a missing or unknown command is reported as
// an error. Otherwise the status of the chosen command is passed on unchanged.
int runAnalyze(std::span<const std::string> args, CommandIo& io) {
    // Looks at all the words, so "holds --game G --help" prints the general help and runs nothing.
    // This comes before the check for an empty list, which any_of simply answers with false.
    if (std::any_of(args.begin(), args.end(), asksForHelp)) {
        printUsage(io.out);
        return kExitOk;
    }
    // Must precede the lookup, because args.front() and args.subspan(1) need at least one word.
    if (args.empty()) {
        reportError(io, "no command given (try --help)");
        return kExitUsage;
    }
    const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                      [&](const Command& c) { return c.name == args.front(); });
    if (command == kCommands.end()) {
        // args.front() is the user's own text, quoted back in the message. The value reportError
        // returns serves as the exit status.
        return reportError(io, "unknown command \"" + args.front() + "\" (try --help)");
    }
    // Drops the command's name, so a command without further words gets an empty span.
    return command->run(args.subspan(1), io);
}

} // namespace vexley::analyze
