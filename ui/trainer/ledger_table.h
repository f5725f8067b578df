#pragma once

// The figures of one span of rounds as table rows: one row per game played
// and a total row, one column per figure.

#include "strategy/ledger.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vexley {

struct LedgerRow {
    QString name; // the game's name, or "Total"
    LedgerTotals totals;
};

// The games with rounds, in game order, then the total.
std::vector<LedgerRow> ledgerRows(const LedgerScope& scope);

// Column captions and one row's cells, formatted for the table.
QStringList ledgerColumnCaptions();
QStringList ledgerCells(const LedgerTotals& totals);

// "12.5" with one decimal and the locale's grouping; a sign on gains and
// losses shown as such ("+3.2", "−4.0").
QString creditsText(double credits, bool signedFigure = false);

} // namespace vexley
