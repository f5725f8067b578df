// The rules of the nine games: hands on every boundary of each game's
// categories, the registry's pay tables against their names, and the
// category counts of every game over all 2,598,960 hands.

#include "engine/builtin_games.h"
#include "engine/evaluation.h"
#include "engine/game_rules.h"
#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

using test::cards;

std::string_view categoryName(const GameRules& rules, const std::string& hand) {
    const std::int32_t category = rules.categoryOf(cards(hand));
    EXPECT_GE(category, 0);
    EXPECT_LT(category, rules.categoryCount());
    return rules.categoryNames()[static_cast<std::size_t>(category)];
}

struct BoundaryCase {
    int game;
    const char* hand;
    const char* category; // the game's own name of it
};

TEST(GameRules, HandsOnTheCategoryBoundaries) {
    const BoundaryCase cases[] = {
        // Fours by rank group; the kicker does not count here.
        {game::BonusPoker, "Ac Ad Ah As 2c", "4-Ace's"},
        {game::BonusPoker, "2c 2d 2h 2s Ac", "4-2's, 3's, 4's"},
        {game::BonusPoker, "4c 4d 4h 4s Kc", "4-2's, 3's, 4's"},
        {game::BonusPoker, "5c 5d 5h 5s Ac", "4-5's thru King's "},
        {game::BonusPoker, "Kc Kd Kh Ks Ac", "4-5's thru King's "},
        {game::BonusPoker, "Jc Jd 3h 7s 9c", "Jacks or Better"},
        {game::BonusPoker, "Tc Td 3h 7s 9c", "No Winner"},
        {game::DoubleBonus, "3c 3d 3h 3s 9c", "4-2's, 3's, 4's"},
        {game::SuperAcesBonus, "Ac Ad Ah As Kc", "4-Ace's"},
        // Super Double Bonus: Aces; J-K; 2-4; 5-10.
        {game::SuperDoubleBonus, "Tc Td Th Ts Jc", "4-5's thru 10's "},
        {game::SuperDoubleBonus, "Jc Jd Jh Js Tc", "4-J's, Q's, K's"},
        {game::SuperDoubleBonus, "Kc Kd Kh Ks Ac", "4-J's, Q's, K's"},
        {game::SuperDoubleBonus, "5c 5d 5h 5s 4c", "4-5's thru 10's "},
        {game::SuperDoubleBonus, "4c 4d 4h 4s 5c", "4-2's, 3's, 4's"},
        {game::SuperDoubleBonus, "Ac Ad Ah As 2c", "4-Ace's"},
        // Double Double: the kicker of four Aces is a 2, 3 or 4; of four
        // 2s-4s an A, 2, 3 or 4.
        {game::DoubleDoubleBonus, "Ac Ad Ah As 4c", "4-Ace's w/any 2,3,4"},
        {game::DoubleDoubleBonus, "Ac Ad Ah As 2c", "4-Ace's w/any 2,3,4"},
        {game::DoubleDoubleBonus, "Ac Ad Ah As 5c", "4-Ace's"},
        {game::DoubleDoubleBonus, "Ac Ad Ah As Kc", "4-Ace's"},
        {game::DoubleDoubleBonus, "2c 2d 2h 2s Ac", "4-2's,3's,4's w/Ace,2,3,4"},
        {game::DoubleDoubleBonus, "4c 4d 4h 4s 3c", "4-2's,3's,4's w/Ace,2,3,4"},
        {game::DoubleDoubleBonus, "3c 3d 3h 3s 5c", "4-2's, 3's, 4's"},
        {game::DoubleDoubleBonus, "5c 5d 5h 5s Ac", "4-5's thru King's"},
        {game::DoubleDoubleBonus, "9h Th Jh Qh Kh", "Straight Flush"},
        // Triple Double lists the straight flush below the fours; the
        // categories stay apart all the same.
        {game::TripleDoubleBonus, "Ac Ad Ah As 3c", "4-Ace's w/any 2,3,4"},
        {game::TripleDoubleBonus, "2c 2d 2h 2s 4c", "4-2's,3's,4's w/Ace,2,3,4"},
        {game::TripleDoubleBonus, "2c 2d 2h 2s 5c", "4-2's, 3's, 4's"},
        {game::TripleDoubleBonus, "Ad 2d 3d 4d 5d", "Straight Flush"},
        {game::TripleDoubleBonus, "Ad Kd Qd Jd Td", "Royal Flush"},
        // Deuces Wild: no pair pays; deuces complete the best hand.
        {game::DeucesWild, "Ac Ad 3h 7s 9c", "No Winner"},
        {game::DeucesWild, "Ac Kd 3h 7s 2c", "No Winner"},
        {game::DeucesWild, "Ac Ad 3h 7s 2c", "3 of a Kind"},
        {game::DeucesWild, "Ac Kd Qh 7s 2c", "No Winner"},
        {game::DeucesWild, "Ac 2d 3h 4s 5c", "Straight"},    // a wheel with a deuce
        {game::DeucesWild, "Ac 2d 2h 4s 5c", "Straight"},    // a wheel with two
        {game::DeucesWild, "Qc Kd 2h 2s Jc", "Straight"},    // ten to ace
        {game::DeucesWild, "Ac Kd 2h 2s 5c", "3 of a Kind"}, // no run holds A, K and 5
        {game::DeucesWild, "3h 7h 9h Kh 2c", "Flush"},
        {game::DeucesWild, "3h 3d 9h 9s 2c", "Full House"},     // two pair and a deuce
        {game::DeucesWild, "3h 3d 9h 2s 2c", "4 of a Kind"},    // not a full house
        {game::DeucesWild, "3h 4h 5h 6h 2c", "Straight Flush"}, // not a flush
        {game::DeucesWild, "Ah 3h 4h 5h 2c", "Straight Flush"},
        {game::DeucesWild, "9h 9d 9s 9c 2c", "5 of a Kind"},
        {game::DeucesWild, "9h 9d 2h 2s 2c", "5 of a Kind"},
        {game::DeucesWild, "Ah Kh Qh Jh 2c", "Royal Flush w/Deuce's"},
        {game::DeucesWild, "Ah Kh 2d 2h 2c", "Royal Flush w/Deuce's"}, // not five of a kind
        {game::DeucesWild, "Ah Kh Qh Jh Th", "Royal Flush"},
        {game::DeucesWild, "2d 2h 2c 2s Ah", "4-Deuce's"},
        {game::DeucesWild, "2d 2h 2c 2s 9c", "4-Deuce's"}, // not five of a kind
        {game::DeucesWild, "2d 2h 2c 3s 3c", "5 of a Kind"},
        // The played games are unchanged.
        {game::JacksOrBetter, "Ac Ad Ah As 2c", "4 of a Kind"},
        {game::BonusDeluxe, "2c 3d 4h 5s Ac", "Straight"},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << ": " << c.hand);
        EXPECT_EQ(categoryName(gameRules(c.game), c.hand), c.category);
    }
}

TEST(GameRules, EveryTableIsNamedByThePaysItChanges) {
    for (const GameRules& rules : allGameRules()) {
        for (const bool alt : {false, true}) {
            const NamedPayTable& table = rules.payTable(alt);
            SCOPED_TRACE(testing::Message() << rules.key << ' ' << table.name);
            const auto fullHouseAndFlush = [&rules](const PayTable& row) {
                return std::to_string(
                           row[static_cast<std::size_t>(rules.place(HandKind::FullHouse))]) +
                       '/' +
                       std::to_string(row[static_cast<std::size_t>(rules.place(HandKind::Flush))]);
            };
            const std::string name = fullHouseAndFlush(table.row);
            if (name != fullHouseAndFlush(rules.payTable(!alt).row)) {
                EXPECT_EQ(table.name, name);
            } else {
                // Tables alike in both (Loose Deuces' five of a kind 17 or
                // 15) go by the pays that differ.
                EXPECT_NE(table.name, rules.payTable(!alt).name);
            }
            EXPECT_EQ(payTableFor(rules.id, alt), table.row);
            EXPECT_EQ(rules.altPayTableNamed(table.name), alt);
            // Nothing is paid past the game's last category, nor for no win.
            EXPECT_EQ(table.row[0], 0);
            for (int k = rules.categoryCount(); k < kPayTableSize; ++k) {
                EXPECT_EQ(table.row[static_cast<std::size_t>(k)], 0) << "entry " << k;
            }
        }
        EXPECT_EQ(gameRulesByKey(rules.key), &rules);
    }
    EXPECT_EQ(gameRulesByKey("poker"), nullptr);
    // The published Triple Double Bonus table pays four Aces with a 2, 3 or
    // 4 4,000 coins at five coins, the royal's pay.
    const GameRules& triple = gameRules(game::TripleDoubleBonus);
    const std::int32_t acesWithKicker = triple.categoryOf(cards("Ac Ad Ah As 2c"));
    EXPECT_EQ(winFor(triple, triple.payTable(false).row, acesWithKicker, 5), 4000);
    EXPECT_EQ(winFor(triple, triple.payTable(false).row, triple.place(HandKind::RoyalFlush), 5),
              4000);
    EXPECT_EQ(winFor(triple, triple.payTable(false).row, triple.place(HandKind::RoyalFlush), 4),
              1600);
}

// Counts of each category over all 2,598,960 hands.
//
// Natural games: the standard five-card counts (as in any table of poker
// probabilities, e.g. Wikipedia's "Poker probability"): royal flush 4,
// straight flush 36, four of a kind 624, full house 3,744, flush 5,108,
// straight 10,200, three of a kind 54,912, two pair 123,552, one pair
// 1,098,240 (84,480 per rank), no pair 1,302,540. The fours split by rank
// and fifth card: 48 hands per rank, and 4 per rank of the fifth card.
//
// Deuces Wild: the published frequencies of the game (e.g. the Wizard of
// Odds' Deuces Wild hand counts).
using Counts = std::array<std::int64_t, kMaxCategories>;

constexpr std::int64_t kFoursPerRank = 48;
constexpr std::int64_t kPerKickerRank = 4;
constexpr std::int64_t kPairsPerRank = 84'480;

// The first seven categories of the natural games; a pair of one of
// `payingRanks` ranks pays (4 from Jacks up, 5 from Tens up).
constexpr Counts natural(std::initializer_list<std::int64_t> rest, int payingRanks = 4) {
    Counts c{1'302'540 + (13 - payingRanks) * kPairsPerRank,
             payingRanks * kPairsPerRank,
             123'552,
             54'912,
             10'200,
             5'108,
             3'744};
    std::size_t k = 7;
    for (const std::int64_t n : rest) {
        c[k++] = n;
    }
    return c;
}

constexpr std::int64_t kAcesWithKicker = 3 * kPerKickerRank;    // a 2, 3 or 4
constexpr std::int64_t kLowWithKicker = 3 * 3 * kPerKickerRank; // A-4 but the quad's own rank

TEST(GameRules, CategoryCountsOverEveryHand) {
    const Counts deuces{2'119'728, 355'080, 62'232, 14'472, 12'672, 31'552, 2'068, 624, 480, 48, 4};
    const std::vector<Counts> expected{
        natural({13 * kFoursPerRank, 36, 4}),
        natural({9 * kFoursPerRank, 3 * kFoursPerRank, kFoursPerRank, 36, 4}),
        natural({13 * kFoursPerRank, 36, 4}), deuces,
        natural({9 * kFoursPerRank, 3 * kFoursPerRank, kFoursPerRank, 36, 4}),
        natural({9 * kFoursPerRank, 3 * kFoursPerRank - kLowWithKicker,
                 kFoursPerRank - kAcesWithKicker, kLowWithKicker, kAcesWithKicker, 36, 4}),
        natural({6 * kFoursPerRank, 3 * kFoursPerRank, 3 * kFoursPerRank, kFoursPerRank, 36, 4}),
        natural({36, 9 * kFoursPerRank, 3 * kFoursPerRank - kLowWithKicker,
                 kFoursPerRank - kAcesWithKicker, kLowWithKicker, kAcesWithKicker, 4}),
        natural({9 * kFoursPerRank, 3 * kFoursPerRank, kFoursPerRank, 36, 4}),
        // Aces and Faces: 2s-10s, Jacks-Kings, Aces.
        natural({9 * kFoursPerRank, 3 * kFoursPerRank, kFoursPerRank, 36, 4}),
        // Aces and Eights: the other ten ranks, Sevens, Aces and Eights.
        natural({10 * kFoursPerRank, kFoursPerRank, 2 * kFoursPerRank, 36, 4}),
        natural({13 * kFoursPerRank, 36, 4}),                                  // All American
        natural({13 * kFoursPerRank, 36, 4}, 5),                               // Tens or Better
        natural({9 * kFoursPerRank, 3 * kFoursPerRank, kFoursPerRank, 36, 4}), // White Hot Aces
        deuces,                                                                // Loose Deuces
    };
    ASSERT_EQ(expected.size(), builtInGames().size());
    // The Double Double fours as the issue of the game gives them: 12, 36,
    // 36, 108 and 432.
    EXPECT_EQ(kAcesWithKicker, 12);
    EXPECT_EQ(kLowWithKicker, 36);

    std::vector<Counts> counts(expected.size());
    std::array<Card, kHandSize> hand{};
    for (hand[0] = 0; hand[0] < kDeckSize; ++hand[0]) {
        for (hand[1] = hand[0] + 1; hand[1] < kDeckSize; ++hand[1]) {
            for (hand[2] = hand[1] + 1; hand[2] < kDeckSize; ++hand[2]) {
                for (hand[3] = hand[2] + 1; hand[3] < kDeckSize; ++hand[3]) {
                    for (hand[4] = hand[3] + 1; hand[4] < kDeckSize; ++hand[4]) {
                        for (const GameRules& rules : allGameRules()) {
                            ++counts[static_cast<std::size_t>(rules.id)]
                                    [static_cast<std::size_t>(rules.categoryOf(hand))];
                        }
                    }
                }
            }
        }
    }
    for (const GameRules& rules : allGameRules()) {
        EXPECT_EQ(counts[static_cast<std::size_t>(rules.id)],
                  expected[static_cast<std::size_t>(rules.id)])
            << rules.name();
    }
}

} // namespace
} // namespace vexley
