// The hold advisor under all four strategy tables: one dealt hand for every
// row of every table, with the row it lands on and the cards held.

#include "engine/card_text.h"
#include "engine/hand_analysis.h"
#include "strategy/hold_advisor.h"
#include "strategy/strategy_tables.h"
#include "tests/strategy/strategy_test_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace vexley {
namespace {

using namespace vexley::test_support;

using Case = AdviceCase;

// Turns card text into the analysis that adviseHold and matchHoldPattern take. The card order of
// the text is kept, so "Ac Kd Qs Js 4h" has the Ace first and the Four last.
HandInfoType analysed(const char* hand) {
    const auto cards = parseHand(std::string_view(hand));
    // An EXPECT rather than an ASSERT, because a fatal gtest assertion needs a function returning
    // void and this one returns the analysis. A bad text is reported here and the function carries
    // on.
    EXPECT_TRUE(cards) << hand << ": " << cards.error;
    // When the text did not parse, cards 0 to 4 take its place, so that analyseHand still gets
    // five different cards. The test has already failed by then; the substitute only lets it run
    // to its end.
    return analyseHand(cards.value.value_or(std::array<Card, kHandSize>{0, 1, 2, 3, 4}));
}

// clang-format off
constexpr Case kCases[] = {
    {"Th Ah Qh Kh Jh", "Pat Royal",                 "11111", {1, 1, 1, 1}},
    {"9s Ts Js Qs Ks", "Pat Straight Flush",        "11111", {2, 2, 3, 3}},
    {"7c 7d 7h 7s Kd", "Pat Four of a kind",        "11111", {3, 3, 0, 0}},
    {"7c 7d 7h 7s Kd", "Pat Four of a Kind",        "11111", {0, 0, 2, 2}},
    {"As Ad Ks Qs Js", "4 Royal",                   "10111", {4, 4, 4, 4}},
    {"Ah 3h Jh Qh Kh", "4 Royal",                   "10111", {4, 4, 4, 4}}, // beats the made flush
    {"4c Tc Jc Qc Kc", "4 Royal",                   "01111", {4, 4, 4, 4}},
    {"8h 8d Kc Ks 8s", "Pat Full House",            "11111", {5, 5, 5, 5}},
    {"2d 7d 9d Jd 4d", "Pat Flush",                 "11111", {6, 6, 7, 7}},
    {"5h 5d Kc 5s 2c", "Three of a Kind",           "11010", {7, 7, 6, 6}},
    {"9h Td Jc Qs 8h", "Pat Straight",              "11111", {8, 8, 8, 8}},
    {"Ah 2d 3c 4s 5h", "Pat Straight",              "11111", {8, 8, 8, 8}},
    {"5c 6c 7c 8c Kd", "4 STFL, Open, 2345s-9TJQs", "11110", {9, 9, 9, 9}},
    {"3h 9d 3c Kd 9s", "Two Pair",                  "11101", {10, 10, 11, 11}},
    {"5c 6c 8c 9c Kd", "4 STFL, Inside",            "11110", {11, 11, 10, 10}},
    {"Ah 2h 3h 4h 9c", "4 STFL, Inside",            "11110", {11, 11, 10, 10}},
    {"Jh Jd 4c 7s 9d", "High Pair JJ-AA",           "11000", {12, 12, 12, 12}},
    {"Ah Kh Qh 7c 7d", "3 Royal",                   "11100", {13, 13, 13, 13}}, // breaks the low pair
    {"As 4s Qs Ks 9d", "3 Royal",                   "10110", {13, 13, 13, 13}}, // above the 4 Flush
    {"5h 5c 8h Jh 2h", "4 Flush",                   "10111", {14, 14, 14, 14}}, // above the low pair
    {"Ks Qs Jd Tc 3h", "TJQK",                      "11110", {15, 15, 15, 15}},
    {"Td Tc Jh Qs Ks", "TJQK",                      "01111", {15, 15, 15, 15}}, // the Ten dealt second
    {"6h 6d 2c 9s Kd", "Low Pair 22-TT",            "11000", {16, 16, 16, 16}},
    {"5s 6d 6c 7h 8s", "Low Pair 22-TT",            "01100", {16, 16, 16, 16}}, // above 4 ST, Open
    {"9h Td Jc Qs 3h", "9TJQ",                      "11110", {17, 17, 17, 17}},
    {"8h 9d Tc Js 2h", "89TJ",                      "11110", {18, 18, 18, 18}},
    {"Qs Js 9s 4d 2c", "QJ9s",                      "11100", {19, 19, 19, 20}},
    {"Js Ts 9s 4d 2c", "JT9s",                      "11100", {20, 20, 20, 21}},
    {"5h 6d 7c 8s Kd", "4 ST, Open, 2345-789T",     "11110", {21, 21, 21, 19}},
    {"Qd Jd 8d 3c 2s", "QJ8s",                      "11100", {22, 22, 22, 23}},
    {"5h 6h 7h Kc 2d", "3 STFL, Open, 345s-89Ts",   "11100", {23, 25, 23, 24}},
    {"Ks Qs 9s 3d 2c", "KQ9s, KJ9s",                "11100", {24, 26, 24, 25}},
    {"Qh Th 9h 4c 2d", "QT9s, JT8s, J98s",          "11100", {25, 28, 26, 27}},
    {"Qc Jc 7d 4h 2s", "QJs",                       "11000", {26, 24, 27, 26}},
    {"Ac Kd Qs Js 4h", "QJs",                       "00110", {26, 0, 0, 0}},
    {"Ac Kd Qs Js 4h", "AKQJ",                      "11110", {0, 23, 25, 22}},
    {"Ac Kd Qs Jh 4h", "AKQJ",                      "11110", {27, 23, 25, 22}},
    {"Kd Qd 7s 4c 2h", "KQs, KJs",                  "11000", {28, 27, 28, 28}},
    {"Ah Kh 8c 5d 2s", "AKs, AQs, AJs",             "11000", {29, 29, 29, 30}},
    {"Kc Qd Jh 9s 3h", "4 ST, Inside, 3 Hi Cards",  "11110", {30, 30, 30, 29}},
    {"Jd 8d 7d 3c 2s", "3 STFL, 2 Gaps, 1 Hi",      "11100", {31, 33, 31, 34}},
    {"4s 5s 7s Kd 9c", "3 STFL, 1 Gap, 0 Hi, +234s","11100", {32, 36, 32, 35}},
    {"2h 3h 4h 9c Kd", "3 STFL, 1 Gap, 0 Hi, +234s","11100", {32, 36, 32, 35}},
    {"Kc Qd Jh 7s 2c", "KQJ",                       "11100", {33, 31, 33, 31}},
    {"Qc Jd 7s 4h 2c", "QJ",                        "11000", {34, 32, 35, 33}},
    {"8c 9d Js Qh 3c", "QJ",                        "00110", {34, 32, 0, 0}},
    {"8c 9d Js Qh 3c", "4 ST, Inside, 2 Hi Cards",  "11110", {0, 0, 34, 32}},
    {"Jh Th 6c 4d 2s", "JTs",                       "11000", {35, 34, 36, 36}},
    {"Kc Jd 7s 4h 2c", "KQ, KJ",                    "11000", {36, 35, 37, 37}},
    {"Ac Kd Qs 7h 3c", "KQ, KJ",                    "01100", {36, 35, 37, 37}}, // AKQ: not KQJ
    {"Qs Ts 7c 4d 2h", "QTs",                       "11000", {37, 38, 38, 40}},
    {"Ad Kc 7s 4h 2c", "AK, AQ, AJ",                "11000", {38, 37, 39, 38}},
    {"Ks Ts 7c 4d 2h", "KTs",                       "11000", {39, 41, 41, 42}},
    {"Jc 8d 6s 4h 2c", "Jack",                      "10000", {40, 39, 40, 39}},
    {"Qc 8d 6s 4h 2c", "Queen",                     "10000", {41, 40, 42, 41}},
    {"Kc 8d 6s 4h 2c", "King",                      "10000", {42, 42, 43, 43}},
    {"Ac 8d 6s 4h 3c", "Ace",                       "10000", {43, 43, 44, 44}},
    {"2s 3s 6s 9d 8c", "3 STFL, 2 Gaps, 0 Hi",      "11100", {44, 44, 45, 45}},
    {"5c 6d 8s 9h 2d", "4 ST, Inside, 0 Hi Cards",  "11110", {0, 0, 46, 46}},
    {"5c 6d 8s 9h 2d", "Redraw",                    "00000", {45, 45, 0, 0}},
    {"2c 5d 7h 9s Tc", "Redraw",                    "00000", {45, 45, 47, 47}},
};
// clang-format on

TEST(HoldAdvisor, EveryCaseLandsOnItsRowWithItsHolds) {
    // A hand is listed twice where the tables name its row differently or hold other cards. "Ac Kd
    // Qs Js 4h" is one: the first table keeps the two middle cards at rank 26, while the other
    // three keep four cards at ranks 23, 25 and 22. Each of its two entries has a 0 for the tables
    // that the other one covers.
    for (const Case& c : kCases) {
        expectAdvice(c);
    }
}

// Guards the case list itself: a row added to a strategy table makes this test fail until a hand
// that lands on it is added to kCases.
TEST(HoldAdvisor, CasesCoverEveryRowOfEveryTable) {
    for (int t = 0; t < kTableCount; ++t) {
        SCOPED_TRACE(tableName(t));
        std::set<int> covered;
        for (const Case& c : kCases) {
            // Takes column t of the case list. The set folds repeats together, so the three "4
            // Royal" hands, all with rank 4 in the first column, count as one covered row.
            covered.insert(c.ranks[static_cast<std::size_t>(t)]);
        }
        // A 0 means that the entry does not speak for this table and is no row. Each of the four
        // columns holds at least one 0, so without this step every set would be one larger than
        // the rows it covers.
        covered.erase(0);
        // Only the number of different ranks is compared here. That a hand really lands on the
        // rank written beside it is the business of the test above.
        EXPECT_EQ(static_cast<int>(covered.size()), tableOf(t).size());
    }
}

// Both calls below get the same analysis and the same game, so the flag alone can account for the
// different ranks.
TEST(HoldAdvisor, AdviceFollowsTheAlternativePayTableFlag) {
    // The Ace-King-Queen-Jack with a suited Queen-Jack: 9/6 keeps the suited
    // pair, 8/5 the four to a straight.
    const HandInfoType info = analysed("Ac Kd Qs Js 4h");
    // Rank 26 is the "QJs" row in the first column of kCases, which holds only the suited Queen
    // and Jack.
    EXPECT_EQ(adviseHold(info, StrategyGame::JacksOrBetter, true).strategyRank, 26);
    // Rank 23 is the "AKQJ" row in the second column of kCases, which holds four cards and throws
    // the Four. The two numbers come from different tables, so 23 being less than 26 says nothing
    // about which hold is worth more.
    EXPECT_EQ(adviseHold(info, StrategyGame::JacksOrBetter, false).strategyRank, 23);
}

// matchHoldPattern is asked directly, without a table, so the order of the rows plays no part.
// Several patterns can fit one hand, and it is the order of a table that settles which of them
// gives the advice.
TEST(HoldAdvisor, MatchesOnlyThePatternsTheHandContains) {
    // A wide row test on its own: the quality-2 three-card straight flush row
    // also fits a suited Queen-Jack-Nine, which is why it ranks below "QJ9s".
    const HandInfoType info = analysed("Qs Js 9s 4d 2c");
    // Queen, Jack and Nine of spades lack only the Ten between them, which is the one gap. In
    // kCases the same hand lands on "QJ9s" at rank 19 or 20, ahead of the one-gap row at 32 to 36.
    EXPECT_TRUE(matchHoldPattern(HoldPattern::ThreeStraightFlushOneGap, info));
    // The hand has the suited Jack and Nine but no Ten, so two cards out of three must not be
    // enough.
    EXPECT_FALSE(matchHoldPattern(HoldPattern::JackTenNineSuited, info));
    // Three spades only: the Four is a diamond and the Two a club.
    EXPECT_FALSE(matchHoldPattern(HoldPattern::FourFlush, info));
}

} // namespace
} // namespace vexley
