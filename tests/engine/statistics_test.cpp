#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "engine/statistics.h"
#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

Hand paidHand(const char* text, int bet, const PayTable& row) {
    Hand hand;
    const auto five = test::cards(text);
    for (int j = 0; j < kHandSize; ++j) {
        hand.slots[j].card = five[j];
    }
    hand.bet = bet;
    hand.active = bet > 0;
    payHand(hand, row);
    return hand;
}

TEST(Statistics, CountsARoundOfThreeHands) {
    // One Jacks or Better round, 1 credit per hand: no win, two pair, flush.
    const PayTable row = payTableFor(game::JacksOrBetter, false);
    Stats stats;
    countRound(stats, game::JacksOrBetter);
    for (const char* text : {"2c 5d 9h Js Kc", "2c 2d 9h 9s Kc", "2c 5c 9c Jc Kc"}) {
        countHand(stats, game::JacksOrBetter, paidHand(text, 1, row));
    }
    EXPECT_EQ(stats.roundsDealt(game::JacksOrBetter), 1);
    EXPECT_EQ(stats.creditsBet(game::JacksOrBetter), 3);
    EXPECT_EQ(stats.handsByCategory(game::JacksOrBetter, category::NoWin), 1);
    EXPECT_EQ(stats.handsByCategory(game::JacksOrBetter, category::TwoPair), 1);
    EXPECT_EQ(stats.handsByCategory(game::JacksOrBetter, category::Flush), 1);
    EXPECT_EQ(stats.creditsWonByCategory(game::JacksOrBetter, category::TwoPair), 2);
    EXPECT_EQ(stats.creditsWonByCategory(game::JacksOrBetter, category::Flush), 5);
    EXPECT_EQ(stats.handsTotal(game::JacksOrBetter), 3);
    EXPECT_EQ(stats.creditsWon(game::JacksOrBetter), 7);
    EXPECT_EQ(stats.sessionRounds(), 1);
    EXPECT_EQ(stats.sessionHands(), 3);
    EXPECT_EQ(stats.sessionCreditsBet(), 3);
    EXPECT_EQ(stats.sessionCreditsWon(), 7);
}

TEST(Statistics, HandsWithoutABetAreNotCounted) {
    const PayTable row = payTableFor(game::BonusDeluxe, false);
    Stats stats;
    countRound(stats, game::BonusDeluxe);
    countHand(stats, game::BonusDeluxe, paidHand("7c 7d 7h 7s 3c", 4, row));
    countHand(stats, game::BonusDeluxe, paidHand("7c 7d 7h 7s 3c", 0, row));
    countHand(stats, game::BonusDeluxe, paidHand("7c 7d 7h 7s 3c", 0, row));
    EXPECT_EQ(stats.handsTotal(game::BonusDeluxe), 1);
    EXPECT_EQ(stats.creditsBet(game::BonusDeluxe), 4);
    EXPECT_EQ(stats.creditsWonByCategory(game::BonusDeluxe, category::FourOfAKind), 320);
    EXPECT_EQ(stats.sessionHands(), 1);
    EXPECT_EQ(stats.handsTotal(game::JacksOrBetter), 0);
}

TEST(Statistics, CountsAndSumsStopAtTheLargest32BitValue) {
    constexpr std::int32_t kLargest = 2'147'483'647;
    const PayTable row = payTableFor(game::JacksOrBetter, false);
    Stats stats;
    stats.roundsDealt(game::JacksOrBetter) = kLargest;
    stats.creditsBet(game::JacksOrBetter) = kLargest - 2;
    stats.creditsWonByCategory(game::JacksOrBetter, category::RoyalFlush) = kLargest - 1000;
    stats.creditsWonByCategory(game::BonusDeluxe, category::RoyalFlush) = kLargest;
    countRound(stats, game::JacksOrBetter);
    countHand(stats, game::JacksOrBetter, paidHand("As Ks Qs Js Ts", 20, row));
    EXPECT_EQ(stats.roundsDealt(game::JacksOrBetter), kLargest);
    EXPECT_EQ(stats.creditsBet(game::JacksOrBetter), kLargest);
    EXPECT_EQ(stats.creditsWonByCategory(game::JacksOrBetter, category::RoyalFlush), kLargest);
    EXPECT_EQ(stats.sessionCreditsWon(), kLargest);
    EXPECT_EQ(stats.sessionRounds(), kLargest);
}

TEST(Statistics, ViewsShareOneLayoutOf270Counters) {
    Stats stats;
    stats.roundsDealt(8) = 1;
    stats.handsByCategory(8, 13) = 2;
    stats.creditsBet(0) = 3;
    stats.creditsWonByCategory(0, 0) = 4;
    stats.creditsWonByCategory(8, 13) = 5;
    EXPECT_EQ(stats.raw()[8], 1);
    EXPECT_EQ(stats.raw()[134], 2);
    EXPECT_EQ(stats.raw()[135], 3);
    EXPECT_EQ(stats.raw()[144], 4);
    EXPECT_EQ(stats.raw()[269], 5);
    stats.reset();
    EXPECT_EQ(stats.raw(), Stats{}.raw());
}

TEST(GameCatalogue, NamesKeysAndHandListsOfEveryGame) {
    struct Case {
        const char* catalogue;
        const char* statsPage;
        const char* key;
        std::size_t rows;
        const char* seventhName;
    };
    const Case cases[kGameCount] = {
        {"Jacks or Better", "Jacks or Better", "DrawPoker", 10, "4 of a Kind"},
        {"Bonus Poker", "Bonus Poker", "BonusPoker", 12, "4-5's thru King's "},
        {"Bonus Deluxe", "Bonus Deluxe", "BonusDeluxe", 10, "4 of a Kind"},
        {"Deuces Wild", "Deuces Poker", "DeucesPoker", 11, "5 of a Kind"},
        {"Double Bonus", "Double Bonus", "DoubleBonus", 12, "4-5's thru King's"},
        {"Double Double Bonus", "Double-Double Bonus", "DoubleDoubleBonus", 14,
         "4-5's thru King's"},
        {"Super Double Bonus", "Super-Double Bonus", "SuperDoubleBonus", 13, "4-5's thru 10's "},
        {"Triple Double Bonus", "Triple-Double Bonus", "TripleDoubleBonus", 14, "Straight Flush"},
        {"Super Aces Bonus", "Super Aces", "SuperAces", 12, "4-5's thru King's "},
    };
    for (int id = 0; id < kGameCount; ++id) {
        SCOPED_TRACE(id);
        const GameInfo& info = gameInfo(id);
        EXPECT_EQ(info.catalogueName, cases[id].catalogue);
        EXPECT_EQ(info.statsPageName, cases[id].statsPage);
        EXPECT_EQ(info.keyWord, cases[id].key);
        ASSERT_EQ(info.handNames.size(), cases[id].rows);
        EXPECT_EQ(info.handNames[0], "No Winner");
        EXPECT_EQ(info.handNames[7], cases[id].seventhName);
        EXPECT_EQ(info.handNames.back(), "Royal Flush");
        // Pay entries beyond the game's last category are 0.
        for (std::size_t k = info.handNames.size(); k < kPayTableSize; ++k) {
            EXPECT_EQ(basePayTables[id][k], 0) << "entry " << k;
        }
    }
    for (int id = 0; id < kGameCount; ++id) {
        EXPECT_TRUE(gameInfo(id).playable) << "game " << id;
    }
}

} // namespace
} // namespace vexley
