/*
 * Checks the ranked table of holds that analyseDealtHand works out from a dealt hand, its pays and
 * the bets. The cases start from jacksRequest, and some change the request before the analysis.
 * Rows are then read by rank, by the player's index, or by hold mask through rowOf. Values are
 * credits summed over the three hands, so the expected figures depend on the bets as well as the
 * cards.
 */
#include "ui/game/dialogs/hand_analysis_model.h"

#include "engine/game_catalogue.h"
#include "engine/pay_tables.h"
#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexley {
namespace {

using test::cards;

constexpr std::uint8_t kAllFive = 0x1F;

// The advisor's hold is fixed at all five cards whatever is dealt; it is an input here, not advice
// worked out from the hand. The pay table flag and the pay row must name the same table, so change
// them together.
HandAnalysisRequest jacksRequest(const std::string& dealt, std::uint8_t playerHeld,
                                 std::array<std::int32_t, kHandCount> bets) {
    HandAnalysisRequest request;
    request.gameId = game::JacksOrBetter;
    request.altPayTable = true; // 9/6
    request.payTable = payTableFor(game::JacksOrBetter, true);
    request.dealt = cards(dealt);
    request.playerHeld = playerHeld;
    request.advisedHeld = kAllFive;
    request.bets = bets;
    return request;
}

// The mask must be among the rows, which holds for a valid model with its 32 holds. The reference
// points into the model, so the model has to outlive it.
const HoldRow& rowOf(const HandAnalysisModel& model, unsigned mask) {
    return *std::find_if(model.rows.begin(), model.rows.end(),
                         [mask](const HoldRow& row) { return row.mask == mask; });
}

TEST(HandAnalysis, RoyalPaysItsBonusOnlyFromFiveCoins) {
    // Hand 0 bets 5 coins (800 each), hand 1 four coins (250 each), hand 2 sits out.
    const HandAnalysisModel model =
        analyseDealtHand(jacksRequest("As Ks Qs Js Ts", kAllFive, {5, 4, 0}));
    ASSERT_TRUE(model.valid);
    ASSERT_EQ(model.rows.size(), 32u);
    EXPECT_EQ(model.title, "Hand Analysis: Jacks or Better (9/6)");
    EXPECT_EQ(model.rows[0].mask, 0x1Fu);
    // 5 x 800 + 4 x 250 + 0 = 5,000 credits.
    EXPECT_EQ(model.rows[0].expectedText, "5000.0000");
    EXPECT_EQ(model.rows[0].place, "1");
    EXPECT_EQ(model.playerRow, 0);
    EXPECT_EQ(model.advisorRow, 0);
    EXPECT_EQ(model.playerCost, 0.0);
    EXPECT_EQ(model.verdict, "Your hold is the best hold.");
    for (std::size_t i = 1; i < model.rows.size(); ++i) {
        // Rows run from best to worst. The small allowance lets equal holds stand next to each
        // other under a strict comparison.
        EXPECT_LT(model.rows[i].expectedWin, model.rows[i - 1].expectedWin + 1e-9) << i;
    }
}

TEST(HandAnalysis, EqualHoldsAreTiedAndNotAMistake) {
    // Four sevens win four of a kind whether the deuce is kept or drawn to.
    const unsigned sevens = 0x0F;
    const HandAnalysisModel model =
        analyseDealtHand(jacksRequest("7h 7d 7c 7s 2h", sevens, {1, 1, 1}));
    const HoldRow& keepAll = rowOf(model, kAllFive);
    const HoldRow& keepSevens = rowOf(model, sevens);
    // Four of a kind pays 25 a coin, on three one-coin hands.
    EXPECT_EQ(keepAll.expectedText, "75.0000");
    EXPECT_EQ(keepSevens.expectedText, "75.0000");
    for (const HoldRow* row : {&keepAll, &keepSevens}) {
        EXPECT_TRUE(row->best);
        EXPECT_TRUE(row->tied);
        EXPECT_EQ(row->place, "1=");
        EXPECT_EQ(row->costText, "-");
    }
    EXPECT_TRUE(keepSevens.player);
    EXPECT_TRUE(keepAll.advisor);
    EXPECT_EQ(model.playerCost, 0.0);
    EXPECT_EQ(model.verdict, "Your hold ties the best hold: the same value, not a mistake.");
    EXPECT_FALSE(model.rows[2].best);
    // Two holds share first place, so the next is third, not second. Only the first character is
    // compared because this row may be tied as well.
    EXPECT_EQ(model.rows[2].place.front(), u'3');
}

TEST(HandAnalysis, CostOfAWeakerHold) {
    // Three sevens without the fourth: of the C(47,2) = 1,081 draws, 69 pair
    // up for a full house (9) and 1,012 stay three of a kind (3), on three
    // one-coin hands: 3 x 3,657 / 1,081 = 10.1489 credits against 75.
    const HandAnalysisModel model =
        analyseDealtHand(jacksRequest("7h 7d 7c 7s 2h", 0x07, {1, 1, 1}));
    const HoldRow& player = model.rows[static_cast<std::size_t>(model.playerRow)];
    EXPECT_EQ(player.mask, 0x07u);
    // One hand's draws pay 69 x 9 + 1,012 x 3 = 3,657, and three hands 10,971. Multiplying across
    // instead of dividing keeps rounding out of the check and works for any multiple of 1,081
    // draws.
    EXPECT_EQ(player.totalWin * 1081, 10971 * player.draws);
    EXPECT_EQ(player.expectedText, "10.1489");
    // The cost is 75 - 10.1489 = 64.8511. The row shows it as a loss with a minus sign, while
    // playerCost and the verdict give it as a positive amount.
    EXPECT_EQ(player.costText, "-64.8511");
    EXPECT_FALSE(player.best);
    EXPECT_NEAR(model.playerCost, 64.8511, 5e-5);
    EXPECT_EQ(model.verdict, "Your hold costs 64.8511 credits against the best hold.");
}

TEST(HandAnalysis, RepeatedCardsAreNotAnalysed) {
    HandAnalysisRequest request = jacksRequest("As Ks Qs Js Ts", 0, {1, 1, 1});
    // The ace of spades now stands twice. Such a hand gives no rows and a player row of -1, so
    // callers must look at valid before using the index.
    request.dealt[4] = request.dealt[0];
    const HandAnalysisModel model = analyseDealtHand(request);
    EXPECT_FALSE(model.valid);
    EXPECT_TRUE(model.rows.empty());
    EXPECT_EQ(model.playerRow, -1);
}

TEST(HandAnalysis, APlayersOwnTableIsNamedAndPaid) {
    HandAnalysisRequest request = jacksRequest("Ks Kd Kh 2c 2d", kAllFive, {1, 2, 3});
    request.payTable[category::FullHouse] = 12;
    // Built after the full house is raised from 9 to 12, so both copies of the pays agree. The
    // name takes the place of 9/6 in the title, though the request still carries the flag for that
    // table.
    request.customPays = CustomPays{request.payTable, "Downtown"};
    const HandAnalysisModel model = analyseDealtHand(request);
    ASSERT_TRUE(model.valid);
    EXPECT_EQ(model.title, "Hand Analysis: Jacks or Better (Downtown)");
    EXPECT_EQ(model.rows[0].mask, 0x1Fu);
    EXPECT_EQ(model.rows[0].expectedText, "72.0000"); // 12 per coin on six coins
}

} // namespace
} // namespace vexley
