// The exact analyzer against published figures, against a plain enumeration
// of every draw, and its two counting methods against each other.

#include "engine/card_text.h"
#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vexley {
namespace {

std::array<Card, kHandSize> hand(std::string_view text) {
    const auto parsed = parseHand(text);
    EXPECT_TRUE(parsed) << text << ": " << parsed.error;
    return parsed.value.value_or(std::array<Card, kHandSize>{0, 1, 2, 3, 4});
}

unsigned maskOf(std::string_view digits) {
    unsigned mask = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        mask |= digits[i] == '1' ? 1u << i : 0u;
    }
    return mask;
}

std::string maskText(unsigned mask) {
    std::string text;
    for (int i = 0; i < kHandSize; ++i) {
        text += ((mask >> i) & 1u) != 0 ? '1' : '0';
    }
    return text;
}

const PayTable kJacks96 = payTableFor(game::JacksOrBetter, true);

// One analyzer for the whole program: its tables take a moment to build.
const ExactAnalyzer& analyzer() {
    static const ExactAnalyzer shared;
    return shared;
}

// Every draw of a hold, one by one, ranked by the engine's own evaluation.
analyzer::CategoryCounts enumerateDraws(const std::array<Card, kHandSize>& dealt, unsigned mask) {
    std::vector<Card> unseen;
    for (Card card = 0; card < kDeckSize; ++card) {
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end()) {
            unseen.push_back(card);
        }
    }
    std::array<Card, kHandSize> final{};
    std::vector<int> emptySlots;
    for (int i = 0; i < kHandSize; ++i) {
        if ((mask >> i) & 1u) {
            final[i] = dealt[i];
        } else {
            emptySlots.push_back(i);
        }
    }
    analyzer::CategoryCounts counts{};
    const int toDraw = static_cast<int>(emptySlots.size());
    std::vector<int> pick(static_cast<std::size_t>(toDraw));
    for (int k = 0; k < toDraw; ++k) {
        pick[k] = k;
    }
    const int n = static_cast<int>(unseen.size());
    for (;;) {
        for (int k = 0; k < toDraw; ++k) {
            final[emptySlots[k]] = unseen[pick[k]];
        }
        ++counts[evaluateCards(final).category];
        int k = toDraw - 1;
        while (k >= 0 && pick[k] == n - toDraw + k) {
            --k;
        }
        if (k < 0) {
            return counts;
        }
        ++pick[k];
        for (int j = k + 1; j < toDraw; ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
}

void expectSameHolds(const HandValues& expected, const HandValues& actual) {
    for (int i = 0; i < kHoldCount; ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        EXPECT_EQ(expected.holds[i].mask, actual.holds[i].mask);
        EXPECT_EQ(expected.holds[i].outcomes, actual.holds[i].outcomes);
        EXPECT_EQ(expected.holds[i].totalWin, actual.holds[i].totalWin);
    }
}

// ---- whole pay tables

struct TableCase {
    const char* name;
    int gameId;
    bool altPayTable;
    double optimalPercent; // published, royal 800 per coin
};

class WholeTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(WholeTableTest, OptimalReturnMatchesPublishedFigureAndAdvisorStaysBelow) {
    const TableCase& c = GetParam();
    PayTableOptions options;
    options.advisorTable = strategyTable(
        c.gameId == game::JacksOrBetter ? StrategyGame::JacksOrBetter : StrategyGame::BonusDeluxe,
        c.altPayTable);
    const PayTableReturn result =
        analyzer().analyzePayTable(handPays(payTableFor(c.gameId, c.altPayTable), 5), options);
    ASSERT_TRUE(result.optimal && result.advisor);

    EXPECT_NEAR(result.optimal->returnRate() * 100.0, c.optimalPercent, 0.00005);
    // The advisor plays every deal one of its 32 holds, so it cannot beat the
    // best of them; the simple strategy tables come within a few hundredths.
    EXPECT_LE(result.advisor->totalWin, result.optimal->totalWin);
    EXPECT_GT(result.advisor->returnRate(), result.optimal->returnRate() - 0.001);
    for (const StrategyReturn* r : {&*result.optimal, &*result.advisor}) {
        std::int64_t total = 0;
        for (const std::int64_t count : r->finals) {
            EXPECT_GE(count, 0);
            total += count;
        }
        EXPECT_EQ(total, StrategyReturn::kTotalFinals);
    }
}

INSTANTIATE_TEST_SUITE_P(FourTables, WholeTableTest,
                         testing::Values(TableCase{"Jacks96", game::JacksOrBetter, true, 99.5439},
                                         TableCase{"Jacks85", game::JacksOrBetter, false, 97.2984},
                                         TableCase{"Deluxe86", game::BonusDeluxe, false, 98.4928},
                                         TableCase{"Deluxe85", game::BonusDeluxe, true, 97.4009}),
                         [](const testing::TestParamInfo<TableCase>& info) {
                             return info.param.name;
                         });

TEST(ExactAnalyzerTest, JacksNineSixFinalHandsMatchPublishedCounts) {
    PayTableOptions options;
    const PayTableReturn result = analyzer().analyzePayTable(handPays(kJacks96, 5), options);
    ASSERT_TRUE(result.optimal);
    EXPECT_FALSE(result.advisor);
    // The published 9/6 table of final hands with perfect play, each deal
    // weighed as 5 x C(47, 5) draws; the royal comes once in 40,390.55.
    const analyzer::CategoryCounts published{
        10'872'274'993'896, 4'277'372'890'968, 2'576'946'164'148, 1'484'003'070'324,
        223'837'565'784,    219'554'786'160,   229'475'482'596,   47'093'167'764,
        2'178'883'296,      493'512'264,
    };
    EXPECT_EQ(result.optimal->finals, published);
    EXPECT_EQ(StrategyReturn::kTotalFinals, 19'933'230'517'200);
    const double oneIn = static_cast<double>(StrategyReturn::kTotalFinals) /
                         static_cast<double>(result.optimal->finals[category::RoyalFlush]);
    EXPECT_NEAR(oneIn, 40'390.55, 0.005);
}

TEST(ExactAnalyzerTest, ReturnCanBeAskedForTheAdvisorAlone) {
    PayTableOptions options;
    options.optimal = false;
    options.advisorTable = strategyTable(StrategyGame::JacksOrBetter, true);
    std::vector<double> progress;
    options.progress = [&progress](double done) { progress.push_back(done); };
    const PayTableReturn result = analyzer().analyzePayTable(handPays(kJacks96, 5), options);
    EXPECT_FALSE(result.optimal);
    ASSERT_TRUE(result.advisor);
    EXPECT_GT(result.advisor->returnRate(), 0.99);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

// ---- single hands

TEST(ExactAnalyzerTest, FourToTheRoyalAtFiveCoins) {
    const auto dealt = hand("As Ks Qs Js 9d");
    for (const HandValues& values : {analyzer().analyzeHand(dealt, handPays(kJacks96, 5)),
                                     analyzeHandDirect(dealt, handPays(kJacks96, 5))}) {
        EXPECT_EQ(maskText(values.best().mask), "11110");
        EXPECT_EQ(values.best().draws, 47);
        EXPECT_NEAR(values.best().expectedValue, 18.553191, 0.0000005);
        // The Ten of spades, eight other spades, three other Tens, and twelve
        // Aces, Kings, Queens and Jacks: (800 + 8 * 6 + 3 * 4 + 12) / 47.
        EXPECT_EQ(values.best().outcomes[category::RoyalFlush], 1);
        EXPECT_EQ(values.best().outcomes[category::Flush], 8);
        EXPECT_EQ(values.best().outcomes[category::Straight], 3);
        EXPECT_EQ(values.best().outcomes[category::JacksOrBetter], 12);
    }
}

TEST(ExactAnalyzerTest, EveryHoldMatchesAnEnumerationOfEveryDraw) {
    // A pat royal, a low pair with a four-card flush, and a low straight
    // draw with a pair: between them every category comes up.
    const std::array<const char*, 3> hands{"Ts Js Qs Ks As", "5h 5c 8h Jh 2h", "Ad 2c 3h 4d 4s"};
    const RoundPays pays = handPays(kJacks96, 5);
    for (const char* text : hands) {
        SCOPED_TRACE(text);
        const auto dealt = hand(text);
        const HandValues direct = analyzeHandDirect(dealt, pays);
        expectSameHolds(direct, analyzer().analyzeHand(dealt, pays));
        for (const HoldValue& hold : direct.holds) {
            SCOPED_TRACE(maskText(hold.mask));
            EXPECT_EQ(hold.outcomes, enumerateDraws(dealt, hold.mask));
        }
    }
}

TEST(ExactAnalyzerTest, PreparedTablesAgreeWithDirectCountOnRandomDeals) {
    std::mt19937 random(20261215);
    const std::array<RoundPays, 3> paysList{
        handPays(kJacks96, 1),
        roundPays(payTableFor(game::BonusDeluxe, false), {5, 4, 4}),
        roundPays(payTableFor(game::JacksOrBetter, false), {0, 20, 3}),
    };
    std::array<Card, kDeckSize> deck{};
    for (Card c = 0; c < kDeckSize; ++c) {
        deck[c] = c;
    }
    for (int round = 0; round < 600; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        const std::array<Card, kHandSize> dealt{deck[0], deck[1], deck[2], deck[3], deck[4]};
        const RoundPays& pays = paysList[round % paysList.size()];
        SCOPED_TRACE(handText(dealt));
        expectSameHolds(analyzeHandDirect(dealt, pays), analyzer().analyzeHand(dealt, pays));
    }
}

TEST(ExactAnalyzerTest, RoundValueAddsUpTheHandsAtTheirOwnBets) {
    // A J T and 2 of hearts with the 2 of diamonds, 9/6. Alone at five coins
    // the hand goes for the royal (A J T of hearts); at four coins the royal
    // pays 250 per coin, not 800, and the four-card flush is worth more. With
    // five coins on one hand and four on another the round is best served by
    // the flush draw. (Found once by comparing the two answers over every
    // class of deal; over 1,700 classes of deal differ this way.)
    const auto dealt = hand("Ah Jh Th 2h 2d");
    const HandValues five = analyzer().analyzeHand(dealt, handPays(kJacks96, 5));
    const HandValues four = analyzer().analyzeHand(dealt, handPays(kJacks96, 4));
    const HandValues round = analyzer().analyzeHand(dealt, roundPays(kJacks96, {5, 4, 0}));
    EXPECT_EQ(maskText(five.best().mask), "11100");
    EXPECT_EQ(maskText(four.best().mask), "11110");
    EXPECT_EQ(maskText(round.best().mask), "11110");
    EXPECT_GT(round.best().expectedValue, round.forMask(maskOf("11100")).expectedValue);

    // Every hold: the round's value per coin is the bet-weighted mean of the
    // hands' values, and the draws are the same.
    for (const HoldValue& hold : round.holds) {
        SCOPED_TRACE(maskText(hold.mask));
        const double mean = (5 * five.forMask(hold.mask).expectedValue +
                             4 * four.forMask(hold.mask).expectedValue) /
                            9;
        EXPECT_NEAR(hold.expectedValue, mean, 1e-9);
        EXPECT_EQ(hold.outcomes, five.forMask(hold.mask).outcomes);
    }
}

TEST(ExactAnalyzerTest, EqualValuesKeepAFixedOrder) {
    // Keeping any three of A K Q J of spades (the 9 of diamonds and one royal
    // card discarded) gives the same draws by symmetry: the hold whose first
    // held card is further left comes first.
    const auto dealt = hand("As Ks Qs Js 9d");
    const HandValues values = analyzer().analyzeHand(dealt, handPays(kJacks96, 5));
    const std::array<const char*, 5> expectedOrder{"11110", "01110", "11100", "11010", "10110"};
    for (std::size_t i = 0; i < expectedOrder.size(); ++i) {
        EXPECT_EQ(maskText(values.holds[i].mask), expectedOrder[i]) << "place " << i;
    }
    EXPECT_EQ(values.holds[2].totalWin, values.holds[4].totalWin);
    // Dealt the other way round, the tied holds follow the new places: the
    // Jack, Queen and Ace now come first.
    const auto reversed = hand("9d Js Qs Ks As");
    const HandValues again = analyzer().analyzeHand(reversed, handPays(kJacks96, 5));
    EXPECT_EQ(maskText(again.holds[1].mask), "01110");
    EXPECT_EQ(maskText(again.holds[2].mask), "01101");
    EXPECT_EQ(maskText(again.holds[4].mask), "00111");
}

TEST(ExactAnalyzerTest, HandPaysFollowTheRoyalBonus) {
    EXPECT_EQ(handPays(kJacks96, 4).credits[category::RoyalFlush], 1000);
    EXPECT_EQ(handPays(kJacks96, 5).credits[category::RoyalFlush], 4000);
    const RoundPays round = roundPays(kJacks96, {5, 4, 0});
    EXPECT_EQ(round.coins, 9);
    EXPECT_EQ(round.credits[category::RoyalFlush], 5000);
    EXPECT_EQ(round.credits[category::FullHouse], 81);
    EXPECT_EQ(round.credits[category::NoWin], 0);
}

} // namespace
} // namespace vexley
