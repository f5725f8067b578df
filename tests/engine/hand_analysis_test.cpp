/*
 * Checks how analyseHand fills a record for a five-card hand: its rank groups, its suits, and its
 * flush, straight and royal draws. The suites supply Case rows, and the parameterised test parses
 * a row's hand, analyses it and compares the record with the row. Flags are compared as text, with
 * flagNames spelling out the record and canonical bringing the row's list into the same order.
 * Expected numbers are mostly indices into the two sorted copies of the hand, byRank (Ace lowest)
 * and bySuit (hearts 0, diamonds 1, clubs 2, spades 3). The last test pins down those copies and
 * the per-suit table directly.
 */
#include "engine/hand_analysis.h"
#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vexley {
namespace {

using test::cards;

// The flags of a record by name, in declaration order.
std::string flagNames(const HandInfoType& info) {
    // This order fixes the text that both sides of the flag comparison produce. A flag absent from
    // this list would never be compared.
    const std::pair<const char*, bool> flags[] = {
        {"royalFlush", info.royalFlush},
        {"straightFlush", info.straightFlush},
        {"fourToRoyal", info.fourToRoyal},
        {"threeToRoyal", info.threeToRoyal},
        {"fourToStraightFlush", info.fourToStraightFlush},
        {"threeToStraightFlush", info.threeToStraightFlush},
        {"flush", info.flush},
        {"fourFlush", info.fourFlush},
        {"straight", info.straight},
        {"fourToStraight", info.fourToStraight},
        {"hasAce", info.hasAce},
    };
    std::string names;
    for (const auto& [name, set] : flags) {
        if (set) {
            // The separator goes in front of each name but the first, so a record with no flags
            // gives an empty string, which matches a row whose flags are "".
            names += names.empty() ? "" : " ";
            names += name;
        }
    }
    return names;
}

// The same names in declaration order, whatever order a table row uses.
std::string canonical(const std::string& names) {
    // The names are set as flags in a blank record and read back through flagNames, so "flush
    // royalFlush hasAce" becomes "royalFlush flush hasAce". This needs a new record to start with
    // its flags clear.
    HandInfoType info;
    std::istringstream words(names);
    std::string word;
    while (words >> word) {
        bool* flag = word == "royalFlush"             ? &info.royalFlush
                     : word == "straightFlush"        ? &info.straightFlush
                     : word == "fourToRoyal"          ? &info.fourToRoyal
                     : word == "threeToRoyal"         ? &info.threeToRoyal
                     : word == "fourToStraightFlush"  ? &info.fourToStraightFlush
                     : word == "threeToStraightFlush" ? &info.threeToStraightFlush
                     : word == "flush"                ? &info.flush
                     : word == "fourFlush"            ? &info.fourFlush
                     : word == "straight"             ? &info.straight
                     : word == "fourToStraight"       ? &info.fourToStraight
                     : word == "hasAce"               ? &info.hasAce
                                                      : nullptr;
        // ADD_FAILURE does not stop the test but does mark it failed, so a misspelt name is
        // reported even if the empty result happens to equal the record's flags.
        if (flag == nullptr) {
            ADD_FAILURE() << "unknown flag " << word;
            return {};
        }
        *flag = true;
    }
    return flagNames(info);
}

// Rows fill these fields by position, so reordering them changes the meaning of the rows. Only
// longSuit, firstGroup and secondGroup use -1 for "not checked"; a drawStart of -1 is a real
// expectation, that the long suit holds no draw. The straight positions and high count are
// compared only when the record has fourToStraight.
struct Case {
    const char* hand;
    const char* flags; // exactly the flags that are set
    HandType type = HandType::NoPair;
    int longSuit = -1;  // -1: not checked
    int drawStart = -1; // of the long suit
    int drawQuality = 0;
    int drawHighCount = 0;
    int straightQuality = 0;
    std::vector<int> straightPositions = {}; // dealt positions of straightCards
    int straightHighCount = 0;
    int firstGroup = -1; // -1: not checked
    int secondGroup = -1;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Failing rows are then shown by their hand.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.hand;
}

class HandAnalysis : public testing::TestWithParam<Case> {};

TEST_P(HandAnalysis, FillsTheRecord) {
    const Case& c = GetParam();
    // A record that held another hand first: clearing must leave nothing behind.
    HandInfoType info = analyseHand(cards("Ah 2h 3h 4h 9s"));
    // The earlier hand left four flags set (fourFlush, fourToStraightFlush, fourToStraight,
    // hasAce) along with draw values, so anything not reset shows up in the checks below.
    analyseHand(cards(c.hand), info);

    EXPECT_EQ(flagNames(info), canonical(c.flags));
    // A record filled afresh must carry the same flags as the reused one.
    EXPECT_EQ(flagNames(analyseHand(cards(c.hand))), flagNames(info));
    EXPECT_EQ(info.handType, c.type);
    if (c.longSuit >= 0) {
        EXPECT_EQ(info.longSuit, c.longSuit);
    }
    // longSuit is used as an index even for rows that do not check it, so it must be a valid suit
    // for hands without a draw too.
    const SuitInfo& longSuit = info.suits[info.longSuit];
    EXPECT_EQ(longSuit.drawStart, c.drawStart);
    EXPECT_EQ(info.drawQuality, c.drawQuality);
    EXPECT_EQ(longSuit.drawHighCount, c.drawHighCount);
    // Draw fields belong to the long suit alone; the other suits must keep their empty values.
    for (int s = 0; s < kSuitCount; ++s) {
        if (s != info.longSuit) {
            EXPECT_EQ(info.suits[s].drawStart, -1) << "suit " << s;
            EXPECT_EQ(info.suits[s].drawHighCount, 0) << "suit " << s;
        }
    }
    EXPECT_EQ(info.straightQuality, c.straightQuality);
    if (info.fourToStraight) {
        std::vector<int> positions;
        // straightCards holds indices into byRank, translated here to dealt positions. For "3s Js
        // Qs Ks 9c" the sorted order is 3, 9, J, Q, K, so the cards 9-J-Q-K give 4, 1, 2, 3.
        for (const int index : info.straightCards) {
            positions.push_back(info.byRank[index].position);
        }
        EXPECT_EQ(positions, c.straightPositions);
        EXPECT_EQ(info.straightHighCount, c.straightHighCount);
    }
    if (c.firstGroup >= 0) {
        EXPECT_EQ(info.firstGroup, c.firstGroup);
    }
    if (c.secondGroup >= 0) {
        EXPECT_EQ(info.secondGroup, c.secondGroup);
    }
}

using enum HandType;

// The number after the hand type is longSuit and the next is drawStart. Completed hands leave
// drawStart at -1, since there is nothing left to draw to.
INSTANTIATE_TEST_SUITE_P(
    FiveSuited, HandAnalysis,
    testing::Values(Case{"As Ts Js Qs Ks", "flush royalFlush hasAce", NoPair, 3},
                    Case{"Kd Qd Ad Jd Td", "flush royalFlush hasAce", NoPair, 1},
                    Case{"Ah 2h 3h 4h 5h", "flush straightFlush hasAce", NoPair, 0},
                    Case{"9h Th Jh Qh Kh", "flush straightFlush"},
                    // The Ace and J-Q-K: bySuit 0 and 2..4.
                    Case{"Ah 3h Jh Qh Kh", "flush fourToRoyal hasAce", NoPair, 0, 2},
                    Case{"Ah 2h Th Jh Kh", "flush fourToRoyal hasAce", NoPair, 0, 2},
                    Case{"4c Tc Jc Qc Kc", "flush fourToRoyal", NoPair, 2, 1},
                    // Nothing else is looked for in a five-card flush.
                    Case{"Ah 2h 3h 4h 6h", "flush hasAce"}, Case{"2c 3c 4c 5c 9c", "flush"}));

// Four-card draws here have quality 3 when open at both ends (5-6-7-8) and 2 when one rank
// completes them (5-6-8-9, A-2-3-4). For three cards the number equals the five-card runs that
// contain them: 7-8-9 fits three, 4-7-8 only one, so "4h 7h 8h 9h" moves its start to 1. Royal
// draws expect quality and high count 0. In "Ah 4h Jh Qh 9c" the start is the Ace's index, 0,
// although the 4 lies between it and the Jack.
INSTANTIATE_TEST_SUITE_P(
    FourSuited, HandAnalysis,
    testing::Values(
        Case{"Ah Td Jh Qh Kh", "fourFlush fourToRoyal straight hasAce", NoPair, 0, 0},
        Case{"2h Ts Js Qs Ks",
             "fourFlush fourToRoyal fourToStraight",
             NoPair,
             3,
             1,
             0,
             0,
             3,
             {1, 2, 3, 4},
             3},
        Case{"Ah 2h 3h 4h 9s",
             "fourFlush fourToStraightFlush fourToStraight hasAce",
             NoPair,
             0,
             0,
             2,
             0,
             2,
             {0, 1, 2, 3},
             1},
        Case{"5d 6d 7d 8d Kc",
             "fourFlush fourToStraightFlush fourToStraight",
             NoPair,
             1,
             0,
             3,
             0,
             3,
             {0, 1, 2, 3},
             0},
        Case{"5s 6s 8s 9s 2h",
             "fourFlush fourToStraightFlush fourToStraight",
             NoPair,
             3,
             1,
             2,
             0,
             2,
             {0, 1, 2, 3},
             0},
        Case{"Ah 2h 3h 5h 9c",
             "fourFlush fourToStraightFlush fourToStraight hasAce",
             NoPair,
             0,
             0,
             2,
             0,
             2,
             {0, 1, 2, 3},
             1},
        // Three-card windows: the lower one wins ties, a better upper one replaces it.
        Case{"2h 3h 4h 9h Ks", "fourFlush threeToStraightFlush", NoPair, 0, 0, 2, 0},
        Case{"3h 5h 7h 9h Kc", "fourFlush threeToStraightFlush", NoPair, 0, 0, 1, 0},
        Case{"2h 6h 7h 8h Kc", "fourFlush threeToStraightFlush", NoPair, 0, 1, 3, 0},
        Case{"4h 7h 8h 9h Kc", "fourFlush threeToStraightFlush", NoPair, 0, 1, 3, 0},
        Case{"4h 9h Th Jh 2c", "fourFlush threeToStraightFlush", NoPair, 0, 1, 3, 1},
        Case{"Ah 3h 4h 9h Kc", "fourFlush threeToStraightFlush hasAce", NoPair, 0, 0, 1, 1},
        Case{"Jh Jc 4h 7h 9h", "fourFlush threeToStraightFlush", HighPair, 0, 1, 1, 1, 0, {}, 0, 3},
        // Three to a royal among four suited cards.
        Case{"Ah 4h Jh Qh 9c", "fourFlush threeToRoyal hasAce", NoPair, 0, 0},
        Case{"3s Js Qs Ks 9c",
             "fourFlush threeToRoyal fourToStraight",
             NoPair,
             3,
             2,
             0,
             0,
             2,
             {4, 1, 2, 3},
             3}));

// drawStart counts from the start of bySuit, not from the start of the suit. In "Jd Qd Kd 2c 5h"
// the heart takes index 0, so the diamonds begin at 1; in "2s 3s 4s 9h Kd" two cards precede the
// spades, giving 2.
INSTANTIATE_TEST_SUITE_P(
    ThreeSuited, HandAnalysis,
    testing::Values(
        Case{"Jd Qd Kd 2c 5h", "threeToRoyal", NoPair, 1, 1},
        Case{"Ad Kd Qd 2c 7h", "threeToRoyal hasAce", NoPair, 1, 1},
        Case{"Ad Td 5d 2c 8h", "hasAce", NoPair, 1},
        Case{"2s 3s 4s 9h Kd", "threeToStraightFlush", NoPair, 3, 2, 2, 0},
        Case{"4s 5s 6s 9h Kd", "threeToStraightFlush", NoPair, 3, 2, 3, 0},
        Case{"8s 9s Js 2h 3d", "threeToStraightFlush", NoPair, 3, 2, 2, 1},
        Case{"As 2s 3s 9h Kd", "threeToStraightFlush hasAce", NoPair, 3, 2, 1, 1},
        Case{"7s 9s Js 2h 3d", "threeToStraightFlush", NoPair, 3, 2, 1, 1},
        Case{"5c 6c 7c 7d Kh", "threeToStraightFlush", LowPair, 2, 2, 3, 0, 0, {}, 0, 2}));

// The Ace ends a run at either end but does not join King to Two, so "Qc Kd Ah 2s 3c" has no
// straight draw. It sorts lowest, so with J-Q-K its position still comes first. In "5s 6d 6c 7h
// 8s" the six dealt at position 1 is dropped, leaving 0, 2, 3, 4.
INSTANTIATE_TEST_SUITE_P(
    Straights, HandAnalysis,
    testing::Values(
        Case{"Ac 2d 3h 4s 5c", "straight hasAce", NoPair, 2},
        Case{"Tc Jd Qh Ks Ac", "straight hasAce"}, Case{"Qc Kd Ah 2s 3c", "hasAce"},
        Case{"2c 3d 4h 5s 9c", "fourToStraight", NoPair, -1, -1, 0, 0, 3, {0, 1, 2, 3}, 0},
        Case{"Ac 2d 3h 4s 9c", "fourToStraight hasAce", NoPair, -1, -1, 0, 0, 2, {0, 1, 2, 3}, 1},
        Case{"3c 4d 6h 7s Kc", "fourToStraight", NoPair, -1, -1, 0, 0, 2, {0, 1, 2, 3}, 0},
        Case{"2c 6d 7h 8s Tc", "fourToStraight", NoPair, -1, -1, 0, 0, 2, {1, 2, 3, 4}, 0},
        Case{"2c 6d 7h 8s 9c", "fourToStraight", NoPair, -1, -1, 0, 0, 3, {1, 2, 3, 4}, 0},
        // The Ace with three of Ten to King.
        Case{"As Kd Qh Jc 5s", "fourToStraight hasAce", NoPair, 3, -1, 0, 0, 2, {0, 3, 2, 1}, 4},
        Case{"As Kd Qh Tc 5s", "fourToStraight hasAce", NoPair, 3, -1, 0, 0, 2, {0, 3, 2, 1}, 3},
        // A single pair: only an open draw without an Ace; the pair card first
        // in rank order (the one dealt first) is left out.
        Case{"5s 6d 6c 7h 8s", "fourToStraight", LowPair, 3, -1, 0, 0, 3, {0, 2, 3, 4}, 0, 1},
        Case{"Td Tc Jh Qs Ks", "fourToStraight", LowPair, 3, -1, 0, 0, 3, {1, 2, 3, 4}, 3, 0},
        Case{"Jh Td Qs Tc Ks", "fourToStraight", LowPair, -1, -1, 0, 0, 3, {3, 0, 2, 4}, 3, 0},
        Case{"Ad 2c 2h 3s 4s", "hasAce", LowPair, 3, -1, 0, 0, 0, {}, 0, 1},
        Case{"Ac Ad 2h 3s 4c", "hasAce", HighPair, 2, -1, 0, 0, 0, {}, 0, 0},
        Case{"5c 5d 6h 8s 9c", "", LowPair}));

// Groups are given by the byRank index of their first card, in rank order whatever their size: "Kc
// 2d Kh 2s Ks" expects the pair of Twos at 0 and the three Kings at 2. In "7c 7d 7h 7s 3c" the 3
// sorts first, so the fours start at 1.
INSTANTIATE_TEST_SUITE_P(RankGroups, HandAnalysis,
                         testing::Values(
                             // Two groups or more get no draw analysis, even three to a royal.
                             Case{"Jh Js Qh Qs Kh", "", TwoPair, 0, -1, 0, 0, 0, {}, 0, 0, 2},
                             Case{"4c 4d 8h Ks Kc", "", TwoPair, -1, -1, 0, 0, 0, {}, 0, 0, 3},
                             Case{"Th Td Tc Jh Qh", "", ThreeOfAKind, 0, -1, 0, 0, 0, {}, 0, 0},
                             Case{"Kc 2d Kh 2s Ks", "", FullHouse, -1, -1, 0, 0, 0, {}, 0, 0, 2},
                             Case{"2c 2d 2h Ks Kc", "", FullHouse, -1, -1, 0, 0, 0, {}, 0, 0, 3},
                             Case{"7c 7d 7h 7s 3c", "", FourOfAKind, -1, -1, 0, 0, 0, {}, 0, 1},
                             // Equal suit counts: the lowest suit index is the long suit.
                             Case{"2h 5h 9d Kd 7c", "", NoPair, 0},
                             Case{"2c 5c 9s Ks 7d", "", NoPair, 2}));

TEST(HandAnalysisOrder, OrderedCopiesAndSuitTable) {
    const HandInfoType info = analyseHand(cards("Kd 2c Ks 2h Ad"));
    // The third value of each entry is the card's position as dealt, which ties a sorted card back
    // to the hand.
    const std::array<CardRef, kHandSize> byRank{{
        {rank::Ace, suit::Diamonds, 4},
        {rank::Two, suit::Clubs, 1}, // equal ranks keep their dealt order
        {rank::Two, suit::Hearts, 3},
        {rank::King, suit::Diamonds, 0},
        {rank::King, suit::Spades, 2},
    }};
    // Within a suit the cards run by rank with the Ace lowest, so the Ace of diamonds precedes the
    // King.
    const std::array<CardRef, kHandSize> bySuit{{
        {rank::Two, suit::Hearts, 3},
        {rank::Ace, suit::Diamonds, 4},
        {rank::King, suit::Diamonds, 0},
        {rank::Two, suit::Clubs, 1},
        {rank::King, suit::Spades, 2},
    }};
    EXPECT_EQ(info.byRank, byRank);
    EXPECT_EQ(info.bySuit, bySuit);
    struct Expected {
        int first;
        int count;
        int highCount;
    };
    // Indexed by suit. Diamonds hold bySuit entries 1 and 2, an Ace and a King, both high: {1, 2,
    // 2}.
    const Expected suits[] = {{0, 1, 0}, {1, 2, 2}, {3, 1, 0}, {4, 1, 1}};
    for (int s = 0; s < kSuitCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(info.suits[s].first, suits[s].first);
        EXPECT_EQ(info.suits[s].count, suits[s].count);
        EXPECT_EQ(info.suits[s].highCount, suits[s].highCount);
    }
    EXPECT_EQ(info.totalHighCount, 3);
    EXPECT_EQ(info.longSuit, suit::Diamonds);
    EXPECT_EQ(info.handType, HandType::TwoPair);
    // The Ace occupies byRank 0, so the Twos start at 1 and the Kings at 3.
    EXPECT_EQ(info.firstGroup, 1);
    EXPECT_EQ(info.secondGroup, 3);

    // A suit without cards has no first index.
    EXPECT_EQ(analyseHand(cards("2c 5c 9s Ks 7d")).suits[suit::Hearts].first, -1);
}

} // namespace
} // namespace vexley
