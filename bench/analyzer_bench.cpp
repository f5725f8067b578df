// Speed of the exact analyzer: all 32 holds of one hand without prepared
// tables (a cold question) and with them (what the game's hand analysis
// asks), the table build, and whole pay tables with perfect play and the
// advisor. The per-game figures (argument: game id) take each game's regular
// table; BM_ColdTable is a whole table from nothing on one thread, tables
// built and classes listed; BM_PayRowFigures the pay-table dialog's figures
// on a prepared analyzer with its default threads. The figure of record is the `return` command
// timed from a cold process; these are the parts.

#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"
#include "strategy/pay_row_figures.h"

#include "sample_deals.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

using namespace vexley;

const PayTable kJacks96 = payTableFor(0, true);

const GameRules& rulesOf(const benchmark::State& state) {
    return gameRules(static_cast<int>(state.range(0)));
}

RoundPays regularPays(const GameRules& rules) {
    return roundPays(rules, rules.payTable(false).row, {5, 4, 4});
}

void BM_HandDirect(benchmark::State& state) {
    const auto deals = bench::sampleDeals(256, 7);
    const RoundPays pays = regularPays(rulesOf(state));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyzeHandDirect(deals[i++ % deals.size()], pays));
    }
}
BENCHMARK(BM_HandDirect)->DenseRange(0, vexley::gameCount() - 1)->Unit(benchmark::kMicrosecond);

void BM_ColdTable(benchmark::State& state) {
    const GameRules& rules = rulesOf(state);
    const RoundPays pays = handPays(rules, rules.payTable(false).row, 5);
    for (auto _ : state) {
        const ExactAnalyzer analyzer(rules, 1);
        benchmark::DoNotOptimize(analyzer.analyzePayTable(pays, {}));
    }
}
BENCHMARK(BM_ColdTable)->DenseRange(0, vexley::gameCount() - 1)->Unit(benchmark::kMillisecond);

void BM_HandPrepared(benchmark::State& state) {
    const ExactAnalyzer analyzer;
    const auto deals = bench::sampleDeals(256, 7);
    const RoundPays pays = roundPays(kJacks96, {5, 4, 4});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyzer.analyzeHand(deals[i++ % deals.size()], pays));
    }
}
BENCHMARK(BM_HandPrepared)->Unit(benchmark::kMicrosecond);

void BM_PrepareTables(benchmark::State& state) {
    for (auto _ : state) {
        const ExactAnalyzer analyzer(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(&analyzer);
    }
}
BENCHMARK(BM_PrepareTables)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeTable(benchmark::State& state) {
    const ExactAnalyzer analyzer(static_cast<int>(state.range(0)));
    PayTableOptions options;
    options.advisorTable = strategyTable(StrategyGame::JacksOrBetter, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyzer.analyzePayTable(handPays(kJacks96, 5), options));
    }
}
BENCHMARK(BM_WholeTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the pay-table dialog asks after each change: a whole table with
// perfect play only, on the analyzer the dialog keeps for its game
// (argument: game id; its regular table).
void BM_PayRowFigures(benchmark::State& state) {
    const GameRules& rules = rulesOf(state);
    const ExactAnalyzer analyzer(rules);
    for (auto _ : state) {
        benchmark::DoNotOptimize(payRowFigures(analyzer, rules.id, rules.payTable(false).row));
    }
}
BENCHMARK(BM_PayRowFigures)
    ->DenseRange(0, vexley::gameCount() - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
