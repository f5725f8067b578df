/*
 * Reduces recorded rounds to the figures the ledger sums, then adds them to running totals, a bank
 * chart and a short list of the costliest holds. Ledger::add feeds each round to the all-time
 * scope and, when its session number matches, to the session scope too. Rounds must arrive oldest
 * first, because chart points, new tables and tied mistakes keep the order of the calls.
 */
#include "strategy/ledger.h"

#include <algorithm>
#include <cmath>

namespace vexley {

RoundFigures RoundFigures::of(const RoundRecord& record) {
    return RoundFigures{record.id,  record.session,     record.gameId,       record.totalBet(),
                        record.win, record.ownExpected, record.bestExpected, record.variance};
}

PlayedTable PlayedTable::of(const RoundRecord& record) {
    return PlayedTable{record.payTableName(),
                       record.customPays ? payFigures(record.gameId, record.customPays->row) : ""};
}

void LedgerTotals::add(const RoundFigures& round) {
    ++rounds;
    bet += round.bet;
    won += round.win;
    ownExpected += round.ownExpected;
    perfectExpected += round.bestExpected;
    variance += round.variance;
}

void LedgerScope::add(const RoundFigures& round, const PlayedTable& table) {
    total.add(round);
    if (isValidGameId(round.gameId)) {
        perGame[static_cast<std::size_t>(round.gameId)].add(round);
    }
    if (isValidGameId(round.gameId) && !table.name.empty()) {
        const auto same = [&](const TableTotals& t) {
            return t.gameId == round.gameId && t.table == table;
        };
        auto found = std::find_if(perTable.begin(), perTable.end(), same);
        if (found == perTable.end()) {
            // insert returns the new element's position, so found stays usable even when the
            // vector reallocates.
            found = perTable.insert(perTable.end(), TableTotals{round.gameId, table, {}});
        }
        found->totals.add(round);
    }
    // Reads the totals after this round was added. Variances are summed and the root taken last:
    // two rounds of variance 8 give a deviation of 4, not 5.66.
    chart.push_back(BankPoint{static_cast<double>(total.won - total.bet),
                              total.ownExpected - static_cast<double>(total.bet),
                              std::sqrt(total.variance)});

    const Mistake mistake{round.id, round.bestExpected - round.ownExpected};
    if (!isCostlyHold(mistake.cost)) {
        return;
    }
    // The list stays sorted, most expensive first; an equal cost keeps the
    // older round ahead.
    const auto place =
        std::upper_bound(topMistakes.begin(), topMistakes.end(), mistake,
                         [](const Mistake& a, const Mistake& b) { return a.cost > b.cost; });
    // A place at the end of a full list means the mistake costs no more than any listed one.
    if (place == topMistakes.end() && topMistakes.size() >= kShownMistakes) {
        return;
    }
    topMistakes.insert(place, mistake);
    if (topMistakes.size() > kShownMistakes) {
        topMistakes.pop_back();
    }
}

void Ledger::add(const RoundFigures& round, const PlayedTable& table) {
    allTime_.add(round, table);
    if (round.session == currentSession_) {
        session_.add(round, table);
    }
}

} // namespace vexley
