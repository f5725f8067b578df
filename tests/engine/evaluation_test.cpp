/*
 * Follows a hand from its cards to its win: five cards are ranked into a category, the category
 * picks a pay per coin from a game's row, and the bet turns that pay into coins. Rows come in a
 * regular and an alternative form that differ in the flush and full house pays. The larger royal
 * pay is not in the row but is applied when the win is worked out. The last test runs all the
 * steps on whole hands, where an inactive hand loses its category but keeps its win.
 */
#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "engine/pay_tables.h"
#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

using test::cards;

TEST(Evaluation, RanksHandsIntoCategories) {
    struct Case {
        const char* hand;
        std::int32_t category;
    };
    // Cards are given out of order on purpose, as the rank must not depend on their places. The
    // Ace counts low in A-2-3-4-5 and high in T-J-Q-K-A, but not in the middle. Pairs are tested
    // on both sides of the limit: Tens win nothing and Jacks do.
    const Case cases[] = {
        {"As Ks Qs Js Ts", category::RoyalFlush},
        {"Ts Ks As Qs Js", category::RoyalFlush},
        {"9h Th Jh Qh Kh", category::StraightFlush},
        {"Ad 2d 3d 4d 5d", category::StraightFlush},
        {"5c 3c 4c 7c 6c", category::StraightFlush},
        {"Ac 2d 3h 4s 5c", category::Straight},
        {"Tc Jd Qh Ks Ac", category::Straight},
        {"Ah Td Jh Qh Kh", category::Straight}, // four to a royal, made straight
        {"Qc Kd Ah 2s 3c", category::NoWin},    // nothing wraps past the Ace
        {"Kc Ad 2h 3s 4c", category::NoWin},
        {"Ah 3h Jh Qh Kh", category::Flush},
        {"2c 4c 6c 8c Tc", category::Flush},
        {"Ah 2h 3h 4h 6h", category::Flush},
        {"7c 7d 7h 7s 3c", category::FourOfAKind},
        {"2c 2d Ah 2h 2s", category::FourOfAKind},
        {"Kc 2d Kh 2s Ks", category::FullHouse},
        {"2c 2d 2h Ks Kc", category::FullHouse},
        {"5c 5d 5h 9s Kc", category::ThreeOfAKind},
        {"Th Td Tc Jh Qh", category::ThreeOfAKind},
        {"Jh Js Qh Qs Kh", category::TwoPair},
        {"2h 2s 3h 3s 4d", category::TwoPair},
        {"Tc Td 2h 5s 9c", category::NoWin},
        {"Jc Jd 2h 5s 9c", category::JacksOrBetter},
        {"Ac 2d Ah 5s 9c", category::JacksOrBetter},
        {"Kc 3d 7h 5s Kd", category::JacksOrBetter},
        {"2c 3d 7h 9s Jd", category::NoWin},
        {"5s 6d 6c 7h 8s", category::NoWin}, // four to an open straight only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const Evaluation e = evaluateCards(cards(c.hand));
        EXPECT_EQ(e.category, c.category);
        // The category can be had directly or worked out from the analysis that comes with it, and
        // the two must agree.
        EXPECT_EQ(categoryOf(e.analysis), c.category);
    }
}

TEST(PayTables, PaysPerCoinWithTheRoyalBonusFromFiveCoins) {
    struct Case {
        int game;
        bool alt;
        std::int32_t category;
        std::int32_t bet;
        std::int32_t win;
    };
    // A royal pays 250 a coin up to four coins and 800 from five on, so one more coin takes the
    // win from 4 * 250 = 1000 to 5 * 800 = 4000. Other hands have no such step: a straight flush
    // at 20 coins is 20 * 50 = 1000.
    const Case cases[] = {
        {game::JacksOrBetter, false, category::RoyalFlush, 1, 250},
        {game::JacksOrBetter, false, category::RoyalFlush, 4, 1000},
        {game::JacksOrBetter, true, category::RoyalFlush, 5, 4000},
        {game::BonusDeluxe, false, category::RoyalFlush, 15, 12000},
        {game::BonusDeluxe, true, category::RoyalFlush, 20, 16000},
        {game::BonusDeluxe, false, category::TwoPair, 3, 3},
        {game::JacksOrBetter, false, category::TwoPair, 3, 6},
        {game::BonusDeluxe, false, category::FourOfAKind, 1, 80},
        {game::JacksOrBetter, false, category::FourOfAKind, 1, 25},
        {game::JacksOrBetter, false, category::FullHouse, 2, 16},
        {game::JacksOrBetter, false, category::Flush, 2, 10},
        {game::JacksOrBetter, true, category::FullHouse, 2, 18},
        {game::JacksOrBetter, true, category::Flush, 2, 12},
        {game::BonusDeluxe, false, category::Flush, 1, 6},
        {game::BonusDeluxe, true, category::Flush, 1, 5},
        {game::BonusDeluxe, true, category::FullHouse, 1, 8},
        {game::JacksOrBetter, false, category::StraightFlush, 20, 1000},
        {game::JacksOrBetter, false, category::JacksOrBetter, 20, 20},
        {game::JacksOrBetter, false, category::NoWin, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " alt " << c.alt << " category "
                                        << c.category << " bet " << c.bet);
        EXPECT_EQ(winFor(payTableFor(c.game, c.alt), c.category, c.bet), c.win);
    }
}

TEST(PayTables, AlternativeTableSwitchesOnlyFlushAndFullHouse) {
    // The row is indexed by category, with the no-win pay of 0 first and zeros in the places a
    // game does not use.
    struct Case {
        int game;
        bool alt;
        PayTable row;
        const char* name;
    };
    const Case cases[] = {
        {game::JacksOrBetter, false, {0, 1, 2, 3, 4, 5, 8, 25, 50, 250, 0, 0, 0, 0}, "8/5"},
        {game::JacksOrBetter, true, {0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 0, 0, 0, 0}, "9/6"},
        {game::BonusDeluxe, false, {0, 1, 1, 3, 4, 6, 8, 80, 50, 250, 0, 0, 0, 0}, "8/6"},
        {game::BonusDeluxe, true, {0, 1, 1, 3, 4, 5, 8, 80, 50, 250, 0, 0, 0, 0}, "8/5"},
        // Every other game switches its full house and flush the same way
        // (Deuces Wild keeps them at places 4 and 3).
        {game::DoubleBonus, false, {0, 1, 1, 3, 5, 6, 9, 50, 80, 160, 50, 250, 0, 0}, "9/6"},
        {game::DoubleBonus, true, {0, 1, 1, 3, 5, 7, 10, 50, 80, 160, 50, 250, 0, 0}, "10/7"},
        {game::SuperAcesBonus, true, {0, 1, 1, 3, 4, 5, 7, 50, 80, 400, 60, 250, 0, 0}, "7/5"},
        {game::DeucesWild, true, {0, 1, 2, 3, 4, 4, 10, 16, 25, 200, 250, 0, 0, 0}, "4/3"},
        // Four Aces with a 2, 3 or 4 pay 800, as published.
        {game::TripleDoubleBonus,
         true,
         {0, 1, 1, 2, 4, 6, 9, 50, 50, 80, 160, 400, 800, 400},
         "9/6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " alt " << c.alt);
        // Compares the whole row, so a switch that touched a pay besides the flush and full house
        // would fail too. The royal stays at 250 in both forms.
        EXPECT_EQ(payTableFor(c.game, c.alt), c.row);
        EXPECT_EQ(payTableName(c.game, c.alt), c.name);
    }
    // Switching back restores the regular row.
    PayTable row = payTableFor(game::JacksOrBetter, true);
    // Works on the row in place and has to write the regular pays back, not just skip the change.
    // The row starts as 9/6 and must end as 8/5.
    applyAltPayTable(row, game::JacksOrBetter, false);
    EXPECT_EQ(row, payTableFor(game::JacksOrBetter, false));
}

TEST(PayHand, SetsCategoryAndWinOfActiveHandsOnly) {
    const PayTable row = payTableFor(game::JacksOrBetter, false);
    struct Case {
        const char* hand;
        bool active;
        std::int32_t bet;
        std::int32_t winBefore;
        std::int32_t category;
        std::int32_t win;
    };
    // A win of 77 left from before shows that an active hand has its old win replaced, even by 0
    // when it loses. The inactive hands hold a royal, so any ranking of them would show up as a
    // category other than no win.
    const Case cases[] = {
        {"As Ks Qs Js Ts", true, 5, 0, category::RoyalFlush, 4000},
        {"Jc Jd 2h 5s 9c", true, 3, 77, category::JacksOrBetter, 3},
        {"Tc Td 2h 5s 9c", true, 3, 77, category::NoWin, 0},
        {"As Ks Qs Js Ts", false, 0, 0, category::NoWin, 0},
        {"As Ks Qs Js Ts", false, 0, 12, category::NoWin, 12}, // win left to the round start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        Hand hand;
        const auto five = cards(c.hand);
        for (int j = 0; j < kHandSize; ++j) {
            // The slots are filled directly, with no deck involved, since the payout depends on
            // the five cards, the bet and the active flag.
            hand.slots[j].card = five[j];
        }
        hand.active = c.active;
        hand.bet = c.bet;
        hand.win = c.winBefore;
        // A stale value that no case expects, so a category left unwritten fails, for inactive
        // hands as well.
        hand.category = 3;
        payHand(hand, row);
        EXPECT_EQ(hand.category, c.category);
        // An inactive hand with 12 keeps it, although its category was reset just before. Code
        // that needs a clean win for such a hand has to clear it itself.
        EXPECT_EQ(hand.win, c.win);
    }
}

} // namespace
} // namespace vexley
