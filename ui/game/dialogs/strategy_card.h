#pragma once

// The strategy card: a derived list on one printable page (PDF, A4 across),
// with the game, the pay table, the rows in two columns with their values,
// the list's return and perfect play's, and the legend of the names.

#include "strategy/strategy_derivation.h"

#include <QString>

namespace vexley {

// Writes the card of `list` to `path`; false when the file could not be
// written.
bool writeStrategyCard(const QString& path, const QString& gameName, const QString& payTable,
                       const DerivedStrategy& list);

} // namespace vexley
