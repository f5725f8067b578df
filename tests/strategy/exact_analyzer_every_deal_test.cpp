// The whole-table figures, which the analyzer works out on one deal per
// class of deals alike up to the names of the suits, against the same sums
// taken over every one of the 2,598,960 deals. This checks the classes and
// their sizes, and that the advisor and the tie rule treat the deals of a
// class alike. Slow: it answers every deal one by one.

#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hand_analysis.h"
#include "strategy/hold_advisor.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

struct Sums {
    analyzer::CategoryCounts finals{};
    std::int64_t totalWin = 0;

    void add(const HoldValue& hold) {
        const std::int64_t weight = analyzer::kDrawScale / hold.draws;
        for (int c = 0; c < kPlayedCategoryCount; ++c) {
            finals[c] += hold.outcomes[c] * weight;
        }
        totalWin += hold.totalWin * weight;
    }
};

TEST(ExactAnalyzerEveryDealTest, ClassSumsEqualSumsOverEveryDeal) {
    const ExactAnalyzer analyzer;
    const PayTable row = payTableFor(0, true);
    const RoundPays pays = handPays(row, 5);
    const StrategyTable table = strategyTable(StrategyGame::JacksOrBetter, true);

    Sums optimal;
    Sums advisor;
    std::int64_t deals = 0;
    std::array<Card, kHandSize> cards{};
    for (cards[4] = 4; cards[4] < kDeckSize; ++cards[4]) {
        for (cards[3] = 3; cards[3] < cards[4]; ++cards[3]) {
            for (cards[2] = 2; cards[2] < cards[3]; ++cards[2]) {
                for (cards[1] = 1; cards[1] < cards[2]; ++cards[1]) {
                    for (cards[0] = 0; cards[0] < cards[1]; ++cards[0]) {
                        const HandValues values = analyzer.analyzeHand(cards, pays);
                        optimal.add(values.best());
                        const AdvisedHold held = adviseHold(analyseHand(cards), table).advisedHold;
                        unsigned mask = 0;
                        for (int i = 0; i < kHandSize; ++i) {
                            mask |= held[i] ? 1u << i : 0u;
                        }
                        advisor.add(values.forMask(mask));
                        ++deals;
                    }
                }
            }
        }
    }
    ASSERT_EQ(deals, StrategyReturn::kDeals);

    PayTableOptions options;
    options.advisorTable = table;
    const PayTableReturn result = analyzer.analyzePayTable(pays, options);
    ASSERT_TRUE(result.optimal && result.advisor);
    EXPECT_EQ(result.optimal->finals, optimal.finals);
    EXPECT_EQ(result.optimal->totalWin, static_cast<long double>(optimal.totalWin));
    EXPECT_EQ(result.advisor->finals, advisor.finals);
    EXPECT_EQ(result.advisor->totalWin, static_cast<long double>(advisor.totalWin));
}

} // namespace
} // namespace vexley
