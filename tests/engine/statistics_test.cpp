/*
 * Checks the play counters and the game catalogue against values written out by hand. The counter
 * tests deal hands from text, pay them with a real pay table and pass them to countHand, with
 * countRound called once for a round however many hands it has. Totals are then read back per
 * category, per game and for the session. Stats accessors also return references, which lets a
 * test set a counter directly to reach limits that play would take too long to reach.
 */
#include "engine/builtin_games.h"
#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "engine/statistics.h"
#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

// Builds a hand ready for countHand: cards in the order of the text, then the bet, then payment.
// payHand comes last because it needs both the cards and the bet. A bet of 0 gives an inactive
// hand.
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
    // Called once for the three hands below, which is why one round and three hands are expected.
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
    // The two pair returns 2 and the flush 5 on bets of 1, so 7 credits are won against 3 bet.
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
    // The same winning cards are used three times so that the bet is the sole difference. The
    // first hand wins 320, which is 80 for each of its 4 credits; the other two must add neither a
    // hand nor a win.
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
    // Each counter starts close enough to the limit for one more round to pass it: the bet of 20
    // would overshoot by 18, and the royal flush does so if it pays more than 50 a credit.
    stats.roundsDealt(game::JacksOrBetter) = kLargest;
    stats.creditsBet(game::JacksOrBetter) = kLargest - 2;
    stats.creditsWonByCategory(game::JacksOrBetter, category::RoyalFlush) = kLargest - 1000;
    // Puts a second game at the limit, so that the session sum over both games would not fit in 32
    // bits either.
    stats.creditsWonByCategory(game::BonusDeluxe, category::RoyalFlush) = kLargest;
    countRound(stats, game::JacksOrBetter);
    countHand(stats, game::JacksOrBetter, paidHand("As Ks Qs Js Ts", 20, row));
    EXPECT_EQ(stats.roundsDealt(game::JacksOrBetter), kLargest);
    EXPECT_EQ(stats.creditsBet(game::JacksOrBetter), kLargest);
    EXPECT_EQ(stats.creditsWonByCategory(game::JacksOrBetter, category::RoyalFlush), kLargest);
    EXPECT_EQ(stats.sessionCreditsWon(), kLargest);
    // The rounds were written straight into the game's counter, so this also shows that the
    // session figure is derived from the game counters and not tallied separately.
    EXPECT_EQ(stats.sessionRounds(), kLargest);
}

// Every game of the registry, however many, has counters of its own: a
// value written for one game reads back for it alone, and reset clears all.
TEST(Statistics, EveryGameKeepsItsOwnCounters) {
    Stats stats;
    // Gives each game its own thousand, so a value that lands in the wrong game or category shows
    // up. Game 0 has 1099 for its bets, 1003 for hands in category 3 and 1503 for credits won
    // there. Starting at 1000 keeps a written value apart from an untouched zero.
    const auto value = [](int game, int k) { return 1000 * (game + 1) + k; };
    for (const GameRules& rules : allGameRules()) {
        countRound(stats, rules.id);
        stats.creditsBet(rules.id) = value(rules.id, 99);
        for (int k = 0; k < rules.categoryCount(); ++k) {
            stats.handsByCategory(rules.id, k) = value(rules.id, k);
            stats.creditsWonByCategory(rules.id, k) = value(rules.id, k) + 500;
        }
    }
    std::int64_t rounds = 0;
    for (const GameRules& rules : allGameRules()) {
        SCOPED_TRACE(rules.name());
        EXPECT_EQ(stats.roundsDealt(rules.id), 1);
        EXPECT_EQ(stats.creditsBet(rules.id), value(rules.id, 99));
        // Runs over the full width of the table, past the categories the game uses, to catch a
        // write that spilled into the unused entries.
        for (int k = 0; k < Stats::kCategories; ++k) {
            const bool used = k < rules.categoryCount();
            EXPECT_EQ(stats.handsByCategory(rules.id, k), used ? value(rules.id, k) : 0);
            EXPECT_EQ(stats.creditsWonByCategory(rules.id, k), used ? value(rules.id, k) + 500 : 0);
        }
        rounds += stats.roundsDealt(rules.id);
    }
    // Each game was given one round, so the session total equals the number of games. The sum made
    // by hand in the loop must agree with it.
    EXPECT_EQ(stats.sessionRounds(), gameCount());
    EXPECT_EQ(rounds, gameCount());
    // A game past the registry reads zero.
    EXPECT_EQ(stats.roundsDealt(gameCount()), 0);
    stats.reset();
    for (const GameRules& rules : allGameRules()) {
        EXPECT_EQ(stats.roundsDealt(rules.id), 0);
        EXPECT_EQ(stats.handsTotal(rules.id), 0);
    }
    EXPECT_EQ(stats.sessionCreditsWon(), 0);
}

TEST(GameCatalogue, NamesKeysAndHandListsOfEveryGame) {
    struct Case {
        const char* catalogue;
        const char* statsPage;
        const char* key;
        std::size_t rows;
        const char* seventhName;
    };
    // A row's position is the game id, so rows must stay in id order. The trailing spaces in some
    // hand names are part of the expected text and must not be trimmed.
    const Case cases[] = {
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
        {"Aces and Faces", "Aces and Faces", "AcesAndFaces", 12, "4-2's thru 10's"},
        {"Aces and Eights", "Aces and Eights", "AcesAndEights", 12, "4 of a Kind"},
        {"All American", "All American", "AllAmerican", 10, "4 of a Kind"},
        {"Tens or Better", "Tens or Better", "TensOrBetter", 10, "4 of a Kind"},
        {"White Hot Aces", "White Hot Aces", "WhiteHotAces", 12, "4-5's thru King's"},
        {"Loose Deuces", "Loose Deuces", "LooseDeuces", 11, "5 of a Kind"},
    };
    // Stops the test when a built-in game has no row here, before the loop pairs ids with the
    // wrong rows or misses a game.
    ASSERT_EQ(std::size(cases), builtInGames().size());
    for (int id = 0; id < static_cast<int>(std::size(cases)); ++id) {
        SCOPED_TRACE(id);
        const GameInfo& info = gameInfo(id);
        EXPECT_EQ(info.catalogueName, cases[id].catalogue);
        EXPECT_EQ(info.statsPageName, cases[id].statsPage);
        EXPECT_EQ(info.keyWord, cases[id].key);
        // Must hold before the names are indexed below. Entry 0 is the losing hand, so index 7 is
        // the seventh winning one.
        ASSERT_EQ(info.handNames.size(), cases[id].rows);
        EXPECT_EQ(info.handNames[0], "No Winner");
        EXPECT_EQ(info.handNames[7], cases[id].seventhName);
        EXPECT_EQ(info.handNames.back(), "Royal Flush");
        // Pay entries beyond the game's last category are 0.
        for (std::size_t k = info.handNames.size(); k < kPayTableSize; ++k) {
            // Both pay tables of the game are checked, since either could carry a stray value in
            // its unused tail.
            for (const bool alt : {false, true}) {
                EXPECT_EQ(payTableFor(id, alt)[k], 0) << "entry " << k;
            }
        }
    }
    // Counts up to gameCount() and not to the size of the table above, so any game registered
    // beyond the built-in ones is covered as well.
    for (int id = 0; id < gameCount(); ++id) {
        EXPECT_TRUE(gameInfo(id).playable) << "game " << id;
    }
}

} // namespace
} // namespace vexley
