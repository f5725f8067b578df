#pragma once

// The statistics behind the fairness tests of `simulate`: the chi-square and
// normal tail probabilities, chi-square tests of fit and of independence, the runs test
// above and below the middle of a sequence, and a z test of a sum of
// independent terms against its known mean and variance.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vexley::analyze::fairness {

// The probability that a chi-square variable with `df` degrees of freedom is
// at least `x`: the regularized upper incomplete gamma function Q(df/2, x/2).
double chiSquareUpperTail(double x, double df);

// The probability that a standard normal variable is at least |z| away from
// 0 (two-sided).
double normalTwoSided(double z);

struct ChiSquareResult {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double p = 1;
};

// Goodness of fit of observed counts to expected counts (same total). Cells
// expected fewer than five times are pooled into one cell so that the
// chi-square approximation holds; a lone small cell joins the smallest
// other one.
ChiSquareResult chiSquareTest(std::span<const std::int64_t> observed,
                              std::span<const double> expected);

// Independence of the two ways a table of counts is divided: `cells` holds
// the table row by row, `columns` cells a row. Each cell is compared with
// row total * column total / grand total, on (rows - 1) * (columns - 1)
// degrees of freedom, leaving out rows and columns with no counts.
ChiSquareResult chiSquareIndependence(std::span<const std::int64_t> cells, std::size_t columns);

// A z test: `sum` of `count` independent terms, each with mean `mean` and
// variance `variance` when nothing is wrong.
struct ZTestResult {
    double z = 0;
    double p = 1;
};
ZTestResult zTest(double sum, std::int64_t count, double mean, double variance);

// The chi-square test of independence over items classed two ways (a row
// and a column), fed one item at a time. Independent stretches (one per
// simulation thread) are counted apart and combined with `merge`: their
// statistics and degrees of freedom add up, so a tie that shows in every
// stretch with a phase of its own is not averaged away by pooling the counts.
class IndependenceTest {
  public:
    IndependenceTest(std::size_t rows, std::size_t columns)
        : columns_(columns), cells_(rows * columns, 0) {}
    void add(std::size_t row, std::size_t column) { ++cells_.at(row * columns_ + column); }
    void merge(const IndependenceTest& other);
    ChiSquareResult result() const;

  private:
    std::size_t columns_;
    std::vector<std::int64_t> cells_; // the stretch being fed, row by row
    double mergedStatistic_ = 0;
    int mergedDegreesOfFreedom_ = 0;
};

// The Wald-Wolfowitz runs test over a sequence of two kinds of items, fed one
// item at a time. Independent stretches (one per simulation thread) are
// counted apart and combined with `merge`: their runs, expected runs and
// variances add up.
class RunsTest {
  public:
    void add(bool above) {
        if (count_[0] + count_[1] == 0 || above != last_) {
            ++runs_;
        }
        last_ = above;
        ++count_[above ? 1 : 0];
    }
    void merge(const RunsTest& other);

    std::int64_t runs() const { return runs_ + mergedRuns_; }
    double expectedRuns() const;
    double variance() const;
    ZTestResult result() const;

  private:
    // The stretch being fed.
    std::int64_t count_[2] = {0, 0};
    std::int64_t runs_ = 0;
    bool last_ = false;
    // Stretches merged in.
    std::int64_t mergedRuns_ = 0;
    double mergedExpected_ = 0;
    double mergedVariance_ = 0;
};

} // namespace vexley::analyze::fairness
