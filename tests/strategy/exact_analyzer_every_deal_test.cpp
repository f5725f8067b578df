// The whole-table figures, which the analyzer works out on one deal per
// class of deals alike up to the names of the suits, against the same sums
// taken over every one of the 2,598,960 deals. This checks the classes and
// their sizes, and that the advisor and the tie rule treat the deals of a
// class alike. And the advisor's return does not depend on the order in
// which the cards are dealt. Slow: it answers deals one by one.

#include "engine/evaluation.h"
#include "engine/hand_analysis.h"
#include "engine/pay_tables.h"
#include "strategy/deal_classes.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hold_advisor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexley {
namespace {

struct Sums {
    analyzer::CategoryCounts finals{};
    std::int64_t totalWin = 0;

    void add(const HoldValue& hold) {
        const std::int64_t weight = analyzer::kDrawScale / hold.draws;
        for (int c = 0; c < analyzer::kCategories; ++c) {
            finals[c] += hold.outcomes[c] * weight;
        }
        totalWin += hold.totalWin * weight;
    }
};

unsigned adviceMask(const std::array<Card, kHandSize>& cards, const StrategyTable& table) {
    return holdMask(adviseHold(analyseHand(cards), table).advisedHold);
}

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
                        advisor.add(values.forMask(adviceMask(cards, table)));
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

TEST(ExactAnalyzerEveryDealTest, OwnCategoryAgreesWithTheEngineOnEveryHand) {
    // The analyzer ranks a held pat hand itself, from ranks and suits.
    std::array<Card, kHandSize> cards{};
    for (cards[4] = 4; cards[4] < kDeckSize; ++cards[4]) {
        for (cards[3] = 3; cards[3] < cards[4]; ++cards[3]) {
            for (cards[2] = 2; cards[2] < cards[3]; ++cards[2]) {
                for (cards[1] = 1; cards[1] < cards[2]; ++cards[1]) {
                    for (cards[0] = 0; cards[0] < cards[1]; ++cards[0]) {
                        ASSERT_EQ(analyzer::HandRanking::of(gameRules(game::JacksOrBetter))
                                      .categoryOf(cards),
                                  evaluateCards(cards).category)
                            << cards[0] << ' ' << cards[1] << ' ' << cards[2] << ' ' << cards[3]
                            << ' ' << cards[4];
                    }
                }
            }
        }
    }
}

TEST(ExactAnalyzerEveryDealTest, AdvisorHoldIsWorthTheSameInEveryDealtOrder) {
    // The whole-table figures play each deal in one order; the game deals
    // the five cards in any order. Every 97th class of deals, all 120
    // orders, all four tables: the advised hold may differ in which of two
    // equal cards it keeps, never in what it is worth.
    const ExactAnalyzer analyzer;
    const std::vector<analyzer::DealClass> classes = analyzer::dealClasses();
    for (const int gameId : {0, 2}) {
        for (const bool alt : {false, true}) {
            const StrategyTable table = strategyTable(
                gameId == 0 ? StrategyGame::JacksOrBetter : StrategyGame::BonusDeluxe, alt);
            const RoundPays pays = handPays(payTableFor(gameId, alt), 5);
            for (std::size_t i = 0; i < classes.size(); i += 97) {
                const std::array<Card, kHandSize> dealt = classes[i].cards();
                const HandValues values = analyzer.analyzeHand(dealt, pays);
                const HoldValue& first = values.forMask(adviceMask(dealt, table));
                std::array<int, kHandSize> order{0, 1, 2, 3, 4};
                while (std::next_permutation(order.begin(), order.end())) {
                    std::array<Card, kHandSize> cards{};
                    for (int k = 0; k < kHandSize; ++k) {
                        cards[k] = dealt[order[k]];
                    }
                    // The advised positions, back in the first order.
                    const unsigned mask = adviceMask(cards, table);
                    unsigned back = 0;
                    for (int k = 0; k < kHandSize; ++k) {
                        back |= ((mask >> k) & 1u) << order[k];
                    }
                    const HoldValue& other = values.forMask(back);
                    ASSERT_EQ(other.outcomes, first.outcomes)
                        << table.label() << " class " << i << " order " << order[0] << order[1]
                        << order[2] << order[3] << order[4];
                }
            }
        }
    }
}

} // namespace
} // namespace vexley
