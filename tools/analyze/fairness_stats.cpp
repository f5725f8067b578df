/*
 * Turns counts and sums into test statistics and p-values. The chi-square tests end in
 * chiSquareUpperTail, which picks one of two expansions of the incomplete gamma function, while
 * the z and runs tests end in normalTwoSided. Two of the tests can also be merged: they add up the
 * statistics or moments of separate samples and work out one p-value from the totals. Where the
 * data leave nothing to test, the functions return early or give a p-value of 1 instead of
 * dividing by zero.
 */
#include "tools/analyze/fairness_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vexley::analyze::fairness {
namespace {

// Regularized lower incomplete gamma P(a, x) by its series, for x < a + 1.
double lowerGammaSeries(double a, double x) {
    // Each further term is the last one times x / (a + n). With x < a + 1 that factor is below 1
    // from the start, so the terms shrink steadily.
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 10'000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-16) {
            break;
        }
    }
    // Combined as logarithms because the separate factors would overflow: the gamma function
    // itself exceeds a double for a above about 171.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularized upper incomplete gamma Q(a, x) by its continued fraction
// (modified Lentz), for x >= a + 1.
double upperGammaFraction(double a, double x) {
    // Replaces denominators that come too close to zero. It is small enough not to affect the
    // result, yet its reciprocal is still a finite double.
    constexpr double kTiny =
        std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 10'000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < kTiny) {
            d = kTiny;
        }
        c = b + an / c;
        if (std::fabs(c) < kTiny) {
            c = kTiny;
        }
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        // Doubles next to 1 differ from it by more than 1e-16, so this holds only once step is
        // exactly 1. Otherwise the loop's upper limit ends the iteration.
        if (std::fabs(step - 1.0) < 1e-16) {
            break;
        }
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace

// The p-value is Q(df / 2, x / 2). For x = 3.84 and df = 1, a is 0.5 and half is 1.92, which is
// not below 1.5, so the continued fraction is used and gives about 0.05. Without a positive
// statistic or degree of freedom the result is 1, which no test counts as a failure.
double chiSquareUpperTail(double x, double df) {
    if (x <= 0 || df <= 0) {
        return 1.0;
    }
    const double a = df / 2.0;
    const double half = x / 2.0;
    if (half < a + 1.0) {
        // The series gives the lower tail, so it is subtracted from 1.
        return 1.0 - lowerGammaSeries(a, half);
    }
    return upperGammaFraction(a, half);
}

double normalTwoSided(double z) {
    // Uses erfc rather than 1 - erf, which would lose the digits of very small p-values. z = 1.96
    // gives about 0.05 for either sign.
    return std::erfc(std::fabs(z) / std::sqrt(2.0));
}

ChiSquareResult chiSquareTest(std::span<const std::int64_t> observed,
                              std::span<const double> expected) {
    // The chi-square approximation is poor for cells with small expected counts, so those below
    // this limit are pooled.
    constexpr double kSmallCell = 5.0;
    std::vector<double> obs;
    std::vector<double> exp;
    double pooledObserved = 0;
    double pooledExpected = 0;
    for (std::size_t i = 0; i < observed.size() && i < expected.size(); ++i) {
        if (expected[i] < kSmallCell) {
            pooledObserved += static_cast<double>(observed[i]);
            pooledExpected += expected[i];
        } else {
            obs.push_back(static_cast<double>(observed[i]));
            exp.push_back(expected[i]);
        }
    }
    if (pooledExpected > 0) {
        // If the pool is itself too small, it joins the smallest regular cell. Expected counts 50,
        // 20, 3 and 1 pool 3 + 1 = 4, which is added to the 20, leaving 50 and 24 with one degree
        // of freedom.
        if (pooledExpected >= kSmallCell || obs.empty()) {
            obs.push_back(pooledObserved);
            exp.push_back(pooledExpected);
        } else {
            const auto smallest = std::min_element(exp.begin(), exp.end()) - exp.begin();
            obs[static_cast<std::size_t>(smallest)] += pooledObserved;
            exp[static_cast<std::size_t>(smallest)] += pooledExpected;
        }
    }
    ChiSquareResult result;
    for (std::size_t i = 0; i < obs.size(); ++i) {
        if (exp[i] > 0) {
            const double diff = obs[i] - exp[i];
            result.statistic += diff * diff / exp[i];
        }
    }
    // One degree is lost because the expected counts are taken to add up to the observed total. A
    // single cell leaves none, and p is then 1.
    result.degreesOfFreedom = static_cast<int>(obs.size()) - 1;
    result.p = chiSquareUpperTail(result.statistic, result.degreesOfFreedom);
    return result;
}

// Cells are stored row by row, so their number must be a multiple of columns.
ChiSquareResult chiSquareIndependence(std::span<const std::int64_t> cells, std::size_t columns) {
    ChiSquareResult result;
    if (columns == 0 || cells.size() % columns != 0) {
        return result;
    }
    const std::size_t rows = cells.size() / columns;
    std::vector<double> rowTotals(rows, 0.0);
    std::vector<double> columnTotals(columns, 0.0);
    double total = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const auto count = static_cast<double>(cells[r * columns + c]);
            rowTotals[r] += count;
            columnTotals[c] += count;
            total += count;
        }
    }
    const auto filled = [](const std::vector<double>& totals) {
        return static_cast<int>(
            std::count_if(totals.begin(), totals.end(), [](double t) { return t > 0; }));
    };
    const int rowsFilled = filled(rowTotals);
    const int columnsFilled = filled(columnTotals);
    if (rowsFilled < 2 || columnsFilled < 2) {
        return result; // nothing to compare: no degree of freedom
    }
    // Only rows and columns with data count. A full 52 by 2 table gives 51 x 1 = 51 degrees.
    result.degreesOfFreedom = (rowsFilled - 1) * (columnsFilled - 1);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            // What independence predicts: a row of 10 and a column of 40 among 100 deals give 4.
            // Empty rows or columns give 0 and are skipped below.
            const double expected = rowTotals[r] * columnTotals[c] / total;
            if (expected > 0) {
                const double diff = static_cast<double>(cells[r * columns + c]) - expected;
                result.statistic += diff * diff / expected;
            }
        }
    }
    result.p = chiSquareUpperTail(result.statistic, result.degreesOfFreedom);
    return result;
}

// Sums of independent chi-square statistics are again chi-square, with their degrees added, so the
// cells themselves are not combined. Using other.result() also brings in whatever was merged into
// other before.
void IndependenceTest::merge(const IndependenceTest& other) {
    const ChiSquareResult part = other.result();
    mergedStatistic_ += part.statistic;
    mergedDegreesOfFreedom_ += part.degreesOfFreedom;
}

ChiSquareResult IndependenceTest::result() const {
    ChiSquareResult result = chiSquareIndependence(cells_, columns_);
    result.statistic += mergedStatistic_;
    result.degreesOfFreedom += mergedDegreesOfFreedom_;
    result.p = result.degreesOfFreedom > 0
                   ? chiSquareUpperTail(result.statistic, result.degreesOfFreedom)
                   : 1.0;
    return result;
}

ZTestResult zTest(double sum, std::int64_t count, double mean, double variance) {
    ZTestResult result;
    // The variance of a sum of count independent items. A sum of 60 over 100 items of mean 0.5 and
    // variance 0.25 has spread 5, so z is 2 and p about 0.046.
    const double spread = std::sqrt(variance * static_cast<double>(count));
    if (count <= 0 || spread <= 0) {
        return result;
    }
    result.z = (sum - mean * static_cast<double>(count)) / spread;
    result.p = normalTwoSided(result.z);
    return result;
}

namespace {

// Expected runs and their variance for a stretch of n1 items of one kind and
// n2 of the other.
struct RunsMoments {
    double expected = 0;
    double variance = 0;
};

RunsMoments runsMoments(std::int64_t n1, std::int64_t n2) {
    const double a = static_cast<double>(n1);
    const double b = static_cast<double>(n2);
    const double n = a + b;
    // Items of a single kind always form one run, so nothing varies. Returning here also avoids
    // dividing by zero when n is 0 or 1.
    if (n1 == 0 || n2 == 0) {
        return {n > 0 ? 1.0 : 0.0, 0.0};
    }
    const double product = 2.0 * a * b;
    // Five items of each kind give product 50 and n 10, hence 6 expected runs with variance 50 x
    // 40 / 900, about 2.22.
    return {product / n + 1.0, product * (product - n) / (n * n * (n - 1.0))};
}

} // namespace

// Moments are added per stretch because no run continues from one stretch into another. Two
// stretches of five and five expect 6 + 6 = 12 runs, while one pooled stretch of ten and ten would
// expect 11.
void RunsTest::merge(const RunsTest& other) {
    const RunsMoments moments = runsMoments(other.count_[0], other.count_[1]);
    mergedRuns_ += other.runs();
    mergedExpected_ += moments.expected + other.mergedExpected_;
    mergedVariance_ += moments.variance + other.mergedVariance_;
}

double RunsTest::expectedRuns() const {
    return runsMoments(count_[0], count_[1]).expected + mergedExpected_;
}

double RunsTest::variance() const {
    return runsMoments(count_[0], count_[1]).variance + mergedVariance_;
}

ZTestResult RunsTest::result() const {
    ZTestResult result;
    const double var = variance();
    // Without variance, as with no items or only one kind, there is no z to compute and the
    // default result is returned.
    if (var <= 0) {
        return result;
    }
    result.z = (static_cast<double>(runs()) - expectedRuns()) / std::sqrt(var);
    result.p = normalTwoSided(result.z);
    return result;
}

} // namespace vexley::analyze::fairness
