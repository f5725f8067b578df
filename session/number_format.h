#pragma once

// The game's number formats, one place for every screen:
//   credit counts   "#,##0"       12,000
//   money           "$#,###0.00"  $1,234.50
//   percentages     "##0.00%"     12.50%   (the value is already a percentage)
//   expected values "#0.0000"     18.4255
// Thousands are grouped with the user's locale separator; a locale without
// one (the C locale of a bare X server) groups with ',' so "12,000" reads
// the same everywhere.

#include <QChar>
#include <QString>

#include <cstdint>

namespace vexley {

// The locale's thousands separator, or ',' where it has none.
QChar groupSeparator();

QString formatCount(std::int64_t value);
// The same with a chosen separator (the digit meters only have a ',' glyph).
QString formatCount(std::int64_t value, QChar separator);
QString formatMoney(double dollars);
QString formatPercent(double percent);
QString formatExpectedValue(double value);

} // namespace vexley
