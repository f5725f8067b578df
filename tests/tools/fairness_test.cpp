// The fairness statistics of `simulate` on inputs whose answers are known from
// tables or worked by hand, the exact figures of an honest deal, the
// command's output, and the prediction test against a clock-seeded deal.

#include "engine/clock_seconds_lcg.h"
#include "tests/tools/run_analyze.h"
#include "tools/analyze/deal_simulation.h"
#include "tools/analyze/fairness_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>

namespace vexley::analyze {
namespace {

using namespace fairness;

TEST(FairnessStats, ChiSquareTailMatchesTableValues) {
    // Critical values from a printed chi-square table: P(X >= x) for df.
    const struct {
        double x;
        double df;
        double p;
    } cases[] = {
        {3.841, 1, 0.05},     {6.635, 1, 0.01},     {18.307, 10, 0.05},
        {23.209, 10, 0.01},   {76.154, 50, 0.01},   {67.505, 50, 0.05},
        {135.807, 100, 0.01}, {124.342, 100, 0.05}, {0.0, 7, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " df " + std::to_string(c.df));
        EXPECT_NEAR(chiSquareUpperTail(c.x, c.df), c.p, 2e-5);
    }
    // With two degrees of freedom the tail is exp(-x / 2) exactly.
    for (const double x : {0.5, 4.0, 30.0}) {
        EXPECT_NEAR(chiSquareUpperTail(x, 2), std::exp(-x / 2), 1e-12);
    }
}

TEST(FairnessStats, NormalTailMatchesTableValues) {
    EXPECT_NEAR(normalTwoSided(1.959964), 0.05, 1e-6);
    EXPECT_NEAR(normalTwoSided(-2.575829), 0.01, 1e-6);
    EXPECT_NEAR(normalTwoSided(1.0), 0.317311, 1e-6);
    EXPECT_DOUBLE_EQ(normalTwoSided(0.0), 1.0);
}

TEST(FairnessStats, ChiSquareTestOfADie) {
    // A die thrown 60 times: (25 + 4 + 1 + 4 + 0 + 100) / 10 = 13.4 on
    // 5 degrees of freedom, just under the table's 13.388 for p = 0.02.
    const std::array<std::int64_t, 6> observed{5, 8, 9, 8, 10, 20};
    const std::array<double, 6> expected{10, 10, 10, 10, 10, 10};
    const ChiSquareResult result = chiSquareTest(observed, expected);
    EXPECT_DOUBLE_EQ(result.statistic, 13.4);
    EXPECT_EQ(result.degreesOfFreedom, 5);
    EXPECT_NEAR(result.p, 0.0199, 2e-4);
}

TEST(FairnessStats, ChiSquareTestPoolsSmallCells) {
    // The two cells expected 3 times form one of 6: (4 + 4 + 0) / 20 on two
    // degrees of freedom.
    const std::array<std::int64_t, 4> observed{18, 22, 4, 2};
    const std::array<double, 4> expected{20, 20, 3, 3};
    const ChiSquareResult result = chiSquareTest(observed, expected);
    EXPECT_DOUBLE_EQ(result.statistic, 0.4);
    EXPECT_EQ(result.degreesOfFreedom, 2);
    EXPECT_NEAR(result.p, std::exp(-0.2), 1e-12);
}

TEST(FairnessStats, RunsTestWorkedExample) {
    // 1 1 | 0 0 | 1 | 0 | 1 1: five runs of 5 ones and 3 zeros. Expected
    // 2 * 5 * 3 / 8 + 1 = 4.75 runs, variance 30 * 22 / (64 * 7) = 660 / 448.
    RunsTest runs;
    for (const bool item : {true, true, false, false, true, false, true, true}) {
        runs.add(item);
    }
    EXPECT_EQ(runs.runs(), 5);
    EXPECT_DOUBLE_EQ(runs.expectedRuns(), 4.75);
    EXPECT_DOUBLE_EQ(runs.variance(), 660.0 / 448.0);
    EXPECT_NEAR(runs.result().z, 0.25 / std::sqrt(660.0 / 448.0), 1e-12);

    // Two stretches merged: their runs, expectations and variances add up,
    // and no run is counted across the seam.
    RunsTest total;
    total.merge(runs);
    total.merge(runs);
    EXPECT_EQ(total.runs(), 10);
    EXPECT_DOUBLE_EQ(total.expectedRuns(), 9.5);
    EXPECT_DOUBLE_EQ(total.variance(), 2 * 660.0 / 448.0);
}

TEST(FairnessStats, RunsTestCatchesAlternation) {
    RunsTest runs;
    for (int i = 0; i < 1000; ++i) {
        runs.add(i % 2 == 0);
    }
    EXPECT_LT(runs.result().p, 1e-6);
}

TEST(FairnessStats, ChiSquareIndependence) {
    // Rows 30 and 70, columns 40 and 60 of 100: expected 12, 18, 28, 42, so
    // 4/12 + 4/18 + 4/28 + 4/42 on one degree of freedom, whose tail is
    // erfc(sqrt(x / 2)).
    const std::array<std::int64_t, 4> related{10, 20, 30, 40};
    const ChiSquareResult result = chiSquareIndependence(related, 2);
    const double statistic = 4.0 / 12 + 4.0 / 18 + 4.0 / 28 + 4.0 / 42;
    EXPECT_NEAR(result.statistic, statistic, 1e-12);
    EXPECT_EQ(result.degreesOfFreedom, 1);
    EXPECT_NEAR(result.p, std::erfc(std::sqrt(statistic / 2)), 1e-12);

    // Proportional rows fit exactly; an empty row adds no degree of freedom.
    const std::array<std::int64_t, 6> proportional{10, 20, 0, 0, 30, 60};
    const ChiSquareResult exact = chiSquareIndependence(proportional, 2);
    EXPECT_DOUBLE_EQ(exact.statistic, 0.0);
    EXPECT_EQ(exact.degreesOfFreedom, 1);
    EXPECT_DOUBLE_EQ(exact.p, 1.0);

    // Two stretches tied the opposite way: pooled they would fit exactly,
    // merged each one's statistic (N = 100 for a perfect 2 x 2 tie) counts.
    IndependenceTest first(2, 2);
    IndependenceTest second(2, 2);
    for (int k = 0; k < 50; ++k) {
        first.add(0, 0);
        first.add(1, 1);
        second.add(0, 1);
        second.add(1, 0);
    }
    IndependenceTest merged(2, 2);
    merged.merge(first);
    merged.merge(second);
    EXPECT_DOUBLE_EQ(merged.result().statistic, 200.0);
    EXPECT_EQ(merged.result().degreesOfFreedom, 2);
    EXPECT_NEAR(merged.result().p, std::exp(-100.0), 1e-50);
}

TEST(FairnessStats, ZTest) {
    // 100 terms of mean 1 and variance 1 summing to 110: z = 10 / 10.
    const ZTestResult result = zTest(110, 100, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(result.z, 1.0);
    EXPECT_NEAR(result.p, 0.317311, 1e-6);
}

TEST(FairnessStats, NullModelOfAnHonestDeal) {
    const DealNullModel model = dealNullModel();
    // The dealt-hand counts of a 52-card deck out of 2,598,960.
    const std::array<double, kMaxCategories> counts{0,     337'920, 123'552, 54'912, 10'200,
                                                    5'108, 3'744,   624,     36,     4};
    double shares = 0;
    for (std::size_t c = 1; c < counts.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(model.categoryShare[c] * 2'598'960, counts[c], 1e-6);
        shares += model.categoryShare[c];
    }
    EXPECT_NEAR(model.categoryShare[0] + shares, 1.0, 1e-12);
    // Cards centred as y = 2 * code - 51 have E[y^2] = (52^2 - 1) / 3 = 901;
    // two cards of one deal (drawn without replacement) E[y_i y_j] = -901 / 51.
    EXPECT_NEAR(model.pairProductMean, 10 * -901.0 / 51, 1e-6);
    EXPECT_NEAR(model.sumSquareMean, 5 * 901.0 + 20 * -901.0 / 51, 1e-6);
    EXPECT_GT(model.pairProductVariance, 0);
}

TEST(Simulate, PrintsEveryFigureAndRepeatsWithItsSeed) {
    const std::vector<std::string> args{"simulate", "--game",   "jacks", "--paytable",
                                        "9/6",      "--rounds", "20000", "--seed",
                                        "7",        "--pace",   "player"};
    const test_support::Outcome first = test_support::run(args);
    ASSERT_EQ(first.status, 0) << first.err;
    std::istringstream lines(first.out);
    std::map<std::string, double> values;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        values[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
    }
    EXPECT_EQ(values.at("rounds"), 20000);
    EXPECT_NEAR(values.at("advisor return"), 99.5429, 1e-4);
    EXPECT_GT(values.at("return"), 50);
    for (const char* key :
         {"chi-square p", "runs p", "correlation p", "serial p", "prediction p"}) {
        SCOPED_TRACE(key);
        EXPECT_GE(values.at(key), 0.0);
        EXPECT_LE(values.at(key), 1.0);
    }
    EXPECT_EQ(test_support::run(args).out, first.out);
}

TEST(Simulate, PredictionTestCatchesADealSeededFromTheClockSecond) {
    // Fast play, many deals to a second, through the game's source and
    // through a generator reseeded from the clock's seconds at every deal.
    SimulationSetup setup{strategyTable(StrategyGame::JacksOrBetter, false),
                          payTableFor(gameIdFor(StrategyGame::JacksOrBetter), false),
                          5,
                          20'000,
                          3,
                          DealPace::Fast,
                          {}};
    const auto predictionP = [](const DealTallies& tallies) {
        return tallies.firstPlaceBySecond.result().p;
    };
    EXPECT_GT(predictionP(simulateDeals(setup)), 0.01);

    setup.source = [](const GameRandom::Seed&, GameRandom::NanoClock clock) {
        return std::make_unique<ClockSecondsLcg>(
            [clock = std::move(clock)] { return clock() / 1'000'000'000; });
    };
    EXPECT_LT(predictionP(simulateDeals(setup)), 1e-6);
}

TEST(Simulate, RefusesBadOptions) {
    const std::vector<std::string> base{"simulate", "--game", "jacks", "--paytable", "9/6"};
    for (const std::vector<std::string>& extra : {std::vector<std::string>{},
                                                  {"--rounds", "0"},
                                                  {"--rounds", "ten"},
                                                  {"--rounds", "5", "--pace", "slow"},
                                                  {"--rounds", "5", "--seed", "-1"},
                                                  {"--rounds", "5", "Ah"}}) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        const test_support::Outcome r = test_support::run(args);
        EXPECT_EQ(r.status, kExitUsage) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

} // namespace
} // namespace vexley::analyze
