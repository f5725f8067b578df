// ledger: the figures of skill and luck over the recorded rounds, for all
// time and for the last session played, in total, per game and per game and
// pay table, as key<TAB>value lines.

#include "engine/game_catalogue.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/history_db.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vexley::analyze {

namespace {

// "Jacks or Better" -> "jacks_or_better".
std::string gameKey(int gameId) {
    std::string key;
    for (const char c : gameInfo(gameId).catalogueName) {
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

std::string fixed(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

void printTotals(std::ostream& out, const std::string& prefix, const LedgerTotals& t) {
    out << prefix << "rounds\t" << t.rounds << '\n'
        << prefix << "credits_bet\t" << t.bet << '\n'
        << prefix << "credits_won\t" << t.won << '\n'
        << prefix << "expected_own\t" << fixed(t.ownExpected) << '\n'
        << prefix << "expected_perfect\t" << fixed(t.perfectExpected) << '\n'
        << prefix << "skill_cost\t" << fixed(t.skillCost()) << '\n'
        << prefix << "luck\t" << fixed(t.luck()) << '\n'
        << prefix << "standard_deviation\t" << fixed(std::sqrt(t.variance)) << '\n';
}

void printScope(std::ostream& out, const std::string& name, const LedgerScope& scope) {
    printTotals(out, name + ".", scope.total);
    for (int id = 0; id < gameCount(); ++id) {
        const LedgerTotals& game = scope.perGame[static_cast<std::size_t>(id)];
        if (game.rounds == 0) {
            continue;
        }
        printTotals(out, name + "." + gameKey(id) + ".", game);
        // Each pay table the game was played under, numbered in the order of
        // its first round; the name is a value, since a player's own name
        // can hold any character but a line break or a tab.
        int number = 0;
        for (const TableTotals& table : scope.perTable) {
            if (table.gameId != id) {
                continue;
            }
            const std::string prefix =
                name + "." + gameKey(id) + ".table." + std::to_string(++number) + ".";
            out << prefix << "name\t" << table.table.name << '\n';
            if (!table.table.pays.empty()) {
                out << prefix << "pays\t" << table.table.pays << '\n';
            }
            printTotals(out, prefix, table.totals);
        }
    }
    for (std::size_t i = 0; i < scope.topMistakes.size(); ++i) {
        const std::string key = name + ".mistake." + std::to_string(i + 1) + ".";
        out << key << "round\t" << scope.topMistakes[i].roundId << '\n'
            << key << "cost\t" << fixed(scope.topMistakes[i].cost) << '\n';
    }
}

} // namespace

int runLedger(std::span<const std::string> args, CommandIo& io) {
    const std::unique_ptr<RoundHistory> history = openHistoryOption("ledger", args, io);
    if (!history) {
        return kExitUsage;
    }
    const Ledger ledger = history->ledger(history->lastSession());
    io.out << "last_session\t" << ledger.currentSession() << '\n';
    printScope(io.out, "all", ledger.allTime());
    printScope(io.out, "session", ledger.thisSession());
    return kExitOk;
}

} // namespace vexley::analyze
