#pragma once

// The session report's chart: the bank over the rounds, the line the
// player's own holds made it on average, and a band of two standard
// deviations of the draw either side of that line. Long histories are thinned
// to at most kMaxChartPoints points per line, so the chart draws at once.

#include "strategy/ledger.h"

#include <QChart>

#include <vector>

namespace vexley {

inline constexpr std::size_t kMaxChartPoints = 1'500;

// The rounds (1-based) a chart of `rounds` rounds shows: every one up to
// kMaxChartPoints, else evenly spread ones, always the first and the last.
std::vector<std::size_t> chartRounds(std::size_t rounds);

// An axis of whole numbers: its ends and the step between its ticks.
struct IntegerTicks {
    double low = 0;
    double high = 1;
    double step = 1;

    friend bool operator==(const IntegerTicks&, const IntegerTicks&) = default;
};

// Ticks for values from `low` to `high`: a step of 1, 2 or 5 times a power
// of ten, never below 1, with at most `maxTicks` steps; the ends are the
// multiples of the step just outside the values.
IntegerTicks integerTicks(double low, double high, int maxTicks = 10);

// A new chart of the points (one per round, as the ledger keeps them).
QChart* makeBankChart(const std::vector<BankPoint>& points);

} // namespace vexley
