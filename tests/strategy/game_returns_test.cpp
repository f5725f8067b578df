// The exact analyzer over every game: the published returns of four tables,
// and each game's two ways of counting a hand's draws against a plain
// enumeration of every draw.

#include "engine/card_text.h"
#include "engine/game_rules.h"
#include "strategy/draw_counter.h"
#include "strategy/exact_analyzer.h"

#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vexley {
namespace {

// ---- published returns with perfect play, five coins a hand

struct PublishedCase {
    const char* name;
    int game;
    PayTable row;
    double percent;   // as published
    double tolerance; // half a unit of its last digit
};

PayTable named(int game, bool alt) {
    return gameRules(game).payTable(alt).row;
}

class PublishedReturnTest : public testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedReturnTest, MatchesPublishedFigure) {
    const PublishedCase& c = GetParam();
    const GameRules& rules = gameRules(c.game);
    const ExactAnalyzer analyzer(rules);
    const PayTableReturn result = analyzer.analyzePayTable(handPays(rules, c.row, 5), {});
    ASSERT_TRUE(result.optimal);
    EXPECT_NEAR(result.optimal->returnRate() * 100.0, c.percent, c.tolerance);
    // Every final hand falls in one of the game's categories.
    std::int64_t total = 0;
    for (int k = 0; k < analyzer::kCategories; ++k) {
        EXPECT_GE(result.optimal->finals[k], 0) << "category " << k;
        EXPECT_TRUE(k < rules.categoryCount() || result.optimal->finals[k] == 0);
        total += result.optimal->finals[k];
    }
    EXPECT_EQ(total, StrategyReturn::kTotalFinals);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PublishedReturnTest,
    testing::Values(PublishedCase{"BonusPoker85", game::BonusPoker, named(game::BonusPoker, false),
                                  99.1660, 0.00005},
                    PublishedCase{"DoubleBonus107", game::DoubleBonus,
                                  named(game::DoubleBonus, true), 100.1725, 0.00005},
                    PublishedCase{"DoubleDoubleBonus96", game::DoubleDoubleBonus,
                                  named(game::DoubleDoubleBonus, false), 98.98, 0.005},
                    // Full pay: four of a kind 5, straight flush 9, five of a kind 15,
                    // the royal with deuces 25, four deuces 200, full house 3, flush 2,
                    // straight 2, three of a kind 1.
                    PublishedCase{"DeucesWildFullPay", game::DeucesWild,
                                  PayTable{0, 1, 2, 2, 3, 5, 9, 15, 25, 200, 250}, 100.7620,
                                  0.00005}),
    [](const testing::TestParamInfo<PublishedCase>& info) { return info.param.name; });

// ---- single hands of every game

// Every draw of a hold, one by one, ranked by the game's evaluation.
analyzer::CategoryCounts enumerateDraws(const GameRules& rules,
                                        const std::array<Card, kHandSize>& dealt, unsigned mask) {
    std::vector<Card> unseen;
    for (Card card = 0; card < kDeckSize; ++card) {
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end()) {
            unseen.push_back(card);
        }
    }
    std::vector<int> slots;
    std::array<Card, kHandSize> final = dealt;
    for (int i = 0; i < kHandSize; ++i) {
        if (((mask >> i) & 1u) == 0) {
            slots.push_back(i);
        }
    }
    analyzer::CategoryCounts counts{};
    // The draws as increasing index sequences into `unseen`.
    std::vector<std::size_t> pick(slots.size());
    const auto visit = [&](auto&& self, std::size_t slot, std::size_t from) -> void {
        if (slot == slots.size()) {
            ++counts[static_cast<std::size_t>(rules.categoryOf(final))];
            return;
        }
        for (std::size_t i = from; i < unseen.size(); ++i) {
            final[static_cast<std::size_t>(slots[slot])] = unseen[i];
            self(self, slot + 1, i + 1);
        }
    };
    visit(visit, 0, 0);
    return counts;
}

void expectSameHolds(const HandValues& a, const HandValues& b) {
    for (std::size_t i = 0; i < a.holds.size(); ++i) {
        EXPECT_EQ(a.holds[i].mask, b.holds[i].mask) << "rank " << i;
        EXPECT_EQ(a.holds[i].outcomes, b.holds[i].outcomes) << "rank " << i;
        EXPECT_EQ(a.holds[i].totalWin, b.holds[i].totalWin) << "rank " << i;
    }
}

class GameHoldsTest : public testing::TestWithParam<int> {};

TEST_P(GameHoldsTest, HoldsOfSampleHandsMatchAnEnumerationOfEveryDraw) {
    const GameRules& rules = gameRules(GetParam());
    // Deuces held and thrown, a four-card royal, quads with a kicker, a wheel
    // draw, four deuces, a suited low run: between them the fours, the
    // wild-card categories and the flushes all come up.
    const std::array<const char*, 6> hands{"2s 2h As Ks 5d", "Th Jh Qh Kh 2c", "4c 4d 4h 4s Ac",
                                           "Ad 3c 4h 5s 9d", "2c 2d 2h 2s Kd", "3h 4h 5h 6h 8c"};
    const RoundPays pays = handPays(rules, rules.payTable(false).row, 5);
    const ExactAnalyzer analyzer(rules, 1);
    for (const char* text : hands) {
        SCOPED_TRACE(text);
        const auto dealt = test::cards(text);
        const HandValues direct = analyzeHandDirect(dealt, pays);
        expectSameHolds(direct, analyzer.analyzeHand(dealt, pays));
        // Drawing five (1.5 million draws one by one) is left to the count
        // of one hold's draws by ranks.
        const analyzer::HandRanking& ranking = analyzer::HandRanking::of(rules);
        for (const HoldValue& hold : direct.holds) {
            SCOPED_TRACE(hold.mask);
            EXPECT_EQ(hold.outcomes, analyzer::countDraws(ranking, dealt, hold.mask));
            if (hold.heldCount > 0) {
                EXPECT_EQ(hold.outcomes, enumerateDraws(rules, dealt, hold.mask));
            }
        }
    }
}

TEST_P(GameHoldsTest, PreparedTablesAgreeWithDirectCountOnRandomDeals) {
    const GameRules& rules = gameRules(GetParam());
    const ExactAnalyzer analyzer(rules, 1);
    const RoundPays pays = roundPays(rules, rules.payTable(true).row, {5, 3, 0});
    std::mt19937 random(static_cast<unsigned>(20261216 + rules.id));
    std::array<Card, kDeckSize> deck{};
    for (Card c = 0; c < kDeckSize; ++c) {
        deck[static_cast<std::size_t>(c)] = c;
    }
    for (int round = 0; round < 150; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        const std::array<Card, kHandSize> dealt{deck[0], deck[1], deck[2], deck[3], deck[4]};
        SCOPED_TRACE(handText(dealt));
        expectSameHolds(analyzeHandDirect(dealt, pays), analyzer.analyzeHand(dealt, pays));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, GameHoldsTest, testing::Range(0, gameCount()),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name(gameRules(info.param).key);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace vexley
