// Deriving a strategy list: each of the eighteen built-in tables (argument:
// game id * 2 + the alternative-table flag) on all cores, the game's hold
// classes already indexed (the first list of a game indexes them once, about
// half a second more; BM_IndexHoldClasses). Real time is the figure: the
// goal is at most ten seconds a table on this two-core machine. And the
// check of a list read back from the cache (its text read and its figures
// counted again over every deal) for Jacks or Better 9/6 and Deuces Wild
// 3/2: BM_CheckCachedList.

#include "engine/game_rules.h"
#include "strategy/deal_classes.h"
#include "strategy/derived_strategy_cache.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hold_class_index.h"
#include "strategy/strategy_derivation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vexley;

void BM_DeriveTable(benchmark::State& state) {
    const GameRules& rules = gameRules(static_cast<int>(state.range(0) / 2));
    const PayTable& pays = rules.payTable(state.range(0) % 2 == 1).row;
    HoldClassIndex::of(rules);
    for (auto _ : state) {
        benchmark::DoNotOptimize(deriveStrategy(rules, pays));
    }
    state.SetLabel(std::string(rules.key) + " " +
                   std::string(rules.payTable(state.range(0) % 2).name));
}
BENCHMARK(BM_DeriveTable)
    ->DenseRange(0, 2 * vexley::gameCount() - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_CheckCachedList(benchmark::State& state) {
    const GameRules& rules = gameRules(static_cast<int>(state.range(0) / 2));
    const PayTable& pays = rules.payTable(state.range(0) % 2 == 1).row;
    const std::string text = derivedStrategyText(rules, deriveStrategy(rules, pays));
    for (auto _ : state) {
        const auto list = parseDerivedStrategy(text, rules, pays);
        if (!list || checkStrategyFigures(rules, *list) != FigureCheck::Sound) {
            state.SkipWithError("the derived list does not check out");
            break;
        }
    }
    state.SetLabel(std::string(rules.key) + " " +
                   std::string(rules.payTable(state.range(0) % 2).name));
}
BENCHMARK(BM_CheckCachedList)
    ->Arg(game::JacksOrBetter * 2 + 1)
    ->Arg(game::DeucesWild * 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_IndexHoldClasses(benchmark::State& state) {
    const GameRules& rules = gameRules(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const HoldClassIndex index(rules, analyzer::dealClasses(), ExactAnalyzer::defaultThreads());
        benchmark::DoNotOptimize(index.classCount());
    }
}
BENCHMARK(BM_IndexHoldClasses)
    ->DenseRange(0, vexley::gameCount() - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
