#pragma once

// The strategy card: a derived list on one printable page (PDF, A4 across),
// with the game, the pay table, what the list's order means, the rows in two
// columns with their values, the list's return and perfect play's, and the
// legend of the names.

#include "strategy/strategy_derivation.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace vexley {

// What the order of a derived list means, in the words the strategy table
// dialog and the card both print: the first row a deal holds is played, so
// a row's value (its average over the deals it decides) need not fall row
// by row.
QString derivedListOrderNote();

// Paints the card of `list` on `page`, in points (1/72 inch).
void paintStrategyCard(QPainter& painter, const QRectF& page, const QString& gameName,
                       const QString& payTable, const DerivedStrategy& list);

// Writes the card of `list` to `path`; false when the file could not be
// written.
bool writeStrategyCard(const QString& path, const QString& gameName, const QString& payTable,
                       const DerivedStrategy& list);

} // namespace vexley
