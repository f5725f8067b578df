// Throughput of the per-hand work of the game: the analysis with the pay
// category (every evaluation of a hand), and that plus the hold advice (every
// deal), over all 2,598,960 five-card hands.

#include "engine/evaluation.h"
#include "engine/game_rules.h"
#include "engine/hand_analysis.h"
#include "strategy/hold_advisor.h"
#include "strategy/strategy_tables.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

using vexley::Card;
using vexley::kDeckSize;
using vexley::kHandSize;

constexpr std::int64_t kAllHands = 2'598'960;

// Calls visit(cards) for every five-card hand, cards in ascending code order.
template <typename Visit> void forEachHand(Visit&& visit) {
    std::array<Card, kHandSize> cards{};
    for (cards[0] = 0; cards[0] < kDeckSize; ++cards[0]) {
        for (cards[1] = cards[0] + 1; cards[1] < kDeckSize; ++cards[1]) {
            for (cards[2] = cards[1] + 1; cards[2] < kDeckSize; ++cards[2]) {
                for (cards[3] = cards[2] + 1; cards[3] < kDeckSize; ++cards[3]) {
                    for (cards[4] = cards[3] + 1; cards[4] < kDeckSize; ++cards[4]) {
                        visit(cards);
                    }
                }
            }
        }
    }
}

void BM_EnumerateOnly(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t sum = 0;
        forEachHand([&](const std::array<Card, kHandSize>& cards) { sum += cards[4]; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kAllHands);
}

void BM_Analyse(benchmark::State& state) {
    vexley::HandInfoType info;
    for (auto _ : state) {
        std::int64_t sum = 0;
        forEachHand([&](const std::array<Card, kHandSize>& cards) {
            vexley::analyseHand(cards, info);
            sum += static_cast<int>(info.handType);
        });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kAllHands);
}

// A full pass finds 4 royal flushes, 40 straight flushes (royals included)
// and 2,062,860 hands that win nothing.
bool plausible(const std::array<std::int64_t, vexley::kMaxCategories>& counts) {
    return counts[vexley::category::RoyalFlush] == 4 &&
           counts[vexley::category::StraightFlush] == 36 &&
           counts[vexley::category::NoWin] == 2'062'860;
}

// Analysis into one kept record and its category, as the game evaluates.
void BM_AnalyseEvaluate(benchmark::State& state) {
    vexley::HandInfoType info;
    std::array<std::int64_t, vexley::kMaxCategories> counts{};
    for (auto _ : state) {
        counts = {};
        forEachHand([&](const std::array<Card, kHandSize>& cards) {
            vexley::analyseHand(cards, info);
            ++counts[static_cast<std::size_t>(vexley::categoryOf(info))];
        });
        benchmark::DoNotOptimize(counts);
    }
    if (!plausible(counts)) {
        state.SkipWithError("wrong category counts");
    }
    state.SetItemsProcessed(state.iterations() * kAllHands);
}

// The same through evaluateCards, which returns a fresh record each time.
void BM_EvaluateCards(benchmark::State& state) {
    std::array<std::int64_t, vexley::kMaxCategories> counts{};
    for (auto _ : state) {
        counts = {};
        forEachHand([&](const std::array<Card, kHandSize>& cards) {
            ++counts[static_cast<std::size_t>(vexley::evaluateCards(cards).category)];
        });
        benchmark::DoNotOptimize(counts);
    }
    if (!plausible(counts)) {
        state.SkipWithError("wrong category counts");
    }
    state.SetItemsProcessed(state.iterations() * kAllHands);
}

void BM_AnalyseEvaluateAdvise(benchmark::State& state) {
    const vexley::StrategyTable table =
        vexley::strategyTable(vexley::StrategyGame::JacksOrBetter, state.range(0) != 0);
    for (auto _ : state) {
        std::int64_t sum = 0;
        forEachHand([&](const std::array<Card, kHandSize>& cards) {
            const vexley::Evaluation evaluation = vexley::evaluateCards(cards);
            sum +=
                evaluation.category + vexley::adviseHold(evaluation.analysis, table).strategyRank;
        });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kAllHands);
}

} // namespace

BENCHMARK(BM_EnumerateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analyse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseEvaluate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseEvaluateAdvise)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
