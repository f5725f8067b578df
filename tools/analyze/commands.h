/*
 * Ties the command line to the functions that do the analysis. runAnalyze looks the first word up
 * by name in the constant table kCommands and calls that entry's function with the remaining words
 * and the caller's streams. The help text is built from the same table, so one entry makes a
 * command both callable and documented. The command functions share one signature and report their
 * outcome as an exit status, while their input and output pass through CommandIo so that a caller
 * can put its own streams in place.
 */
#pragma once

// The commands of vexley-analyze. Each command lives in its own file
// cmd_<name>.cpp; adding a command means adding its file, declaring its
// function here and adding one line to kCommands.

#include <array>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace vexley::analyze {

// Where a command reads and writes; the real streams in the program, string
// streams in the tests.
struct CommandIo {
    // The three members are references, so a CommandIo cannot exist without streams, cannot be
    // pointed at others later and must not outlive them. Hands are read from here when - replaces
    // the cards.
    std::istream& in;
    std::ostream& out;
    // Kept apart from out so that a script reading one answer line per hand does not take an error
    // message for an answer.
    std::ostream& err;
};

// Exit statuses.
inline constexpr int kExitOk = 0;
// With hands read from standard input, one bad line is enough for this status, although the good
// lines are still answered.
inline constexpr int kExitUsage = 2; // bad input: nothing (for it) on stdout

// A command gets the words after its name and returns the exit status.
using CommandFunction = int (*)(std::span<const std::string> args, CommandIo& io);

// Holds only views and a function pointer, which lets the whole table be a compile-time constant.
// The views own nothing, so they must refer to text that lives as long as the program, as string
// literals do.
struct Command {
    // Compared exactly, case included, with the first word of the command line. The search stops
    // at the first match, so a second entry with the same name could not be reached.
    std::string_view name;
    // printUsage puts two blanks before this text and one line break after it. Later lines
    // therefore carry their own indentation, and the last line ends without a line break.
    std::string_view usage; // synopsis and description lines for --help
    // Called without a null check, so an entry needs a real function here.
    CommandFunction run;
};

// For this and the other commands, args starts after the command's name: "evaluate As Kd" arrives
// as "As", "Kd". The span only views the caller's strings. A --help or -h among the words does not
// get this far through runAnalyze, which answers it first.
int runEvaluate(std::span<const std::string> args, CommandIo& io);
int runAdvise(std::span<const std::string> args, CommandIo& io);
int runTable(std::span<const std::string> args, CommandIo& io);
// The 32 holds are the subsets of five cards, 2^5, from drawing all five to keeping all five.
int runHolds(std::span<const std::string> args, CommandIo& io);
// The weight 5 x C(47,5) = 7,669,695 is divisible by the number of possible draws for each count
// of cards drawn. The factor 5 is needed for four-card draws: C(47,5) / C(47,4) is 8.6, but five
// times that is the whole number 43. Counts thus stay integers while every deal weighs the same.
int runReturn(std::span<const std::string> args, CommandIo& io);
int runPresets(std::span<const std::string> args, CommandIo& io);
int runSimulate(std::span<const std::string> args, CommandIo& io);
int runHistory(std::span<const std::string> args, CommandIo& io);
// The ledger's figures fit together as won = perfect - skill cost + luck. With 14 credits expected
// from perfect play, 13.5 from the holds played and 20 won, the skill cost is 0.5, the luck 6.5,
// and 14 - 0.5 + 6.5 gives back 20.
int runLedger(std::span<const std::string> args, CommandIo& io);

// The element type and the length are deduced from the entries, so adding one needs no count to be
// changed, but each must be written as a Command. The functions have to be declared above this
// point. The order here is the order in the help text and has no effect on which command runs.
inline constexpr std::array kCommands{
    Command{"evaluate",
            "evaluate [--game G] C1 C2 C3 C4 C5 | -\n"
            "    Print the game's pay category and hand name: <category>\\t<name>\n"
            "    (Jacks or Better without --game).",
            runEvaluate},
    Command{"advise",
            "advise --game G --paytable P [--derive] C1 C2 C3 C4 C5 | -\n"
            "    Print the advised hold in any game: <rank>\\t<row name>\\t<EV>\\t<mask>,\n"
            "    the mask being five 0/1 digits in dealt order. The games without a\n"
            "    hand-made strategy table (and any game with --derive) follow the list\n"
            "    derived from the exact analysis (see table).",
            runAdvise},
    Command{"table",
            "table --game G (--paytable P | --pays LIST) [--derive]\n"
            "    Print the strategy table, one row per line: rank, name, value. The\n"
            "    games without a hand-made table, pays given with --pays (as for holds)\n"
            "    and --derive print the list derived from the exact analysis, the\n"
            "    first row the deal contains being the one to hold, and then its return\n"
            "    and perfect play's. A derived list takes a few seconds and is kept in\n"
            "    $XDG_CACHE_HOME/Vexley (~/.cache/Vexley) for the next time.",
            runTable},
    Command{"holds",
            "holds --game G (--paytable P | --preset NAME | --pays LIST)\n"
            "      [--coins N | --bets A,B,C]\n"
            "      C1 C2 C3 C4 C5 | -\n"
            "    Print the exact value of all 32 holds, best first, one per line:\n"
            "    <EV per coin>\\t<mask>\\t<held cards>; in the games with a hand-made\n"
            "    strategy table (jacks, deluxe), \\tadvisor ends the line of the hold it\n"
            "    advises for the table of --paytable or of a --preset that is one of\n"
            "    the game's two.\n"
            "    --coins N: one hand of N coins (1..20, default 5); --bets A,B,C: a round\n"
            "    of three hands, each drawing from its own deck. --pays: the pay per coin\n"
            "    of each of the game's categories from 0 up, as many as the game has (a\n"
            "    royal pays 800 per coin from 5 coins, as in the game). --preset: one of\n"
            "    the game's published tables (see presets).\n"
            "    With -, each hand's 32 lines are followed by a blank line.",
            runHolds},
    Command{"return",
            "return --game G (--paytable P | --preset NAME | --pays LIST) [--coins N]\n"
            "      [--strategy optimal|advisor]\n"
            "    Print the exact return over all deals with perfect play and with the\n"
            "    advisor (both unless --strategy picks one), and each final hand's count,\n"
            "    probability and 1 in N. Counts are out of 2,598,960 deals x 5 x C(47,5):\n"
            "    every deal weighs the same whatever number of cards it draws. The\n"
            "    advisor, in every game, plays the list advise follows for the table of\n"
            "    --paytable or of a --preset that is one of the game's two (with --pays\n"
            "    as well, under those pays); --pays or another --preset alone has no\n"
            "    advisor.",
            runReturn},
    Command{"presets",
            "presets --game G\n"
            "    Print the game's published pay tables, its own two first, one per line:\n"
            "    <name>\\t<pays per category from 0 up>\\t<also known as>. Any of them can\n"
            "    be given to holds and return with --preset.",
            runPresets},
    Command{"simulate",
            "simulate --game G --paytable P --rounds N [--seed S] [--pace fast|player]\n"
            "      [--derive]\n"
            "    Play N rounds of 5 coins per hand through the game's deal, draw and stir\n"
            "    code with the advisor's holds (a derived list as for advise), the clock\n"
            "    simulated: player, a deal every 2 to 6 seconds with the decks stirred\n"
            "    every 500 ms in between (default); fast, several deals a second.\n"
            "    Print key<TAB>value lines: rounds, return\n"
            "    and the advisor's exact return (percent), and the p-values of the\n"
            "    fairness tests on the dealt cards: chi-square (each position's cards,\n"
            "    the dealt categories), runs (first card low or high, round after\n"
            "    round), correlation (the cards of one deal), serial (each deal against\n"
            "    the previous one). A p-value below 0.01 fails its test at 99 %.",
            runSimulate},
    Command{"history",
            "history [--db PATH]\n"
            "    Print the game's round history as CSV: a header line, then one line per\n"
            "    round, oldest first (time in UTC, the pay table's name: the named\n"
            "    table's, the player's name for their own or its pays; holds as five\n"
            "    0/1 digits in dealt order, expected wins and their cost in credits).\n"
            "    --db reads another history\n"
            "    file than the game's own ($XDG_DATA_HOME/Vexley/history.sqlite).",
            runHistory},
    Command{"ledger",
            "ledger [--db PATH]\n"
            "    Print the skill-and-luck ledger of the round history as key<TAB>value\n"
            "    lines, for all time (all.*) and the last session played (session.*), in\n"
            "    total, per game and per game and pay table (<game>.table.<n>.name, and\n"
            "    .pays for a table of the player's own): rounds, credits bet and won,\n"
            "    expected credits from\n"
            "    the holds played and from perfect play, skill cost (perfect - own), luck\n"
            "    (won - own expected), the standard deviation of the win, and the ten most\n"
            "    expensive mistakes (round number and cost).",
            runLedger},
};

// Runs the command named by args[0]; prints usage for --help.
int runAnalyze(std::span<const std::string> args, CommandIo& io);

} // namespace vexley::analyze
