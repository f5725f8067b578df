// The hold advisor on hands where two patterns compete: hands that land on a
// different row in one table than in another, orders of rows that decide
// between a made hand and a draw, which cards a suit search keeps, and which
// of an inside straight's cards are held. Every expectation is worked out by
// hand from the hand analysis and the row order of each table.

#include "engine/card_text.h"
#include "engine/hand_analysis.h"
#include "strategy/hold_advisor.h"
#include "strategy/strategy_tables.h"
#include "tests/strategy/strategy_test_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vexley {
namespace {

using namespace vexley::test_support;

using Case = AdviceCase;

// clang-format off

// Hands whose two competing patterns stand in a different order in different
// tables, so the advice changes with the game or the pay table.
constexpr Case kOrderDiffers[] = {
    // Open three-card straight flush against a suited Queen-Jack of another suit.
    {"3h 4h 5h Qd Jd", "3 STFL, Open, 345s-89Ts",  "11100", {23, 0, 23, 24}},
    {"3h 4h 5h Qd Jd", "QJs",                      "00011", {0, 24, 0, 0}},
    // Ace-Queen offsuit against a suited Queen-Ten.
    {"Ac Qh Th 5d 2s", "QTs",                      "01100", {37, 0, 38, 0}},
    {"Ac Qh Th 5d 2s", "AK, AQ, AJ",               "11000", {0, 37, 0, 38}},
    // Two-gap straight flush with one high card against an offsuit Queen-Jack.
    {"Jh 8h 7h Qc 2s", "3 STFL, 2 Gaps, 1 Hi",     "11100", {31, 0, 31, 0}},
    {"Jh 8h 7h Qc 2s", "QJ",                       "10010", {0, 32, 0, 33}},
    // J98 suited against a suited King-Queen (the hand also holds an inside
    // straight with three high cards, which ranks lower in every table).
    {"Kd Qd Jh 9h 8h", "QT9s, JT8s, J98s",         "00111", {25, 0, 26, 27}},
    {"Kd Qd Jh 9h 8h", "KQs, KJs",                 "11000", {0, 27, 0, 0}},
    // Suited Ace-King against the inside straight A-T-Q-K (three high cards).
    {"Ah Kh Qd 9c Td", "AKs, AQs, AJs",            "11000", {29, 29, 29, 0}},
    {"Ah Kh Qd 9c Td", "4 ST, Inside, 3 Hi Cards", "11101", {0, 0, 0, 29}},
    // QJ8 suited against A-K-Q-J: same rank 22, different rows.
    {"Ah Kd Qs Js 8s", "QJ8s",                     "00111", {22, 22, 22, 0}},
    {"Ah Kd Qs Js 8s", "AKQJ",                     "11110", {0, 0, 0, 22}},
    // An inside straight without high cards: held only in Bonus Deluxe, and
    // then the four cards of the upper window (3-5-6-7, the Two goes).
    {"2c 3d 5h 6s 7c", "Redraw",                   "00000", {45, 45, 0, 0}},
    {"2c 3d 5h 6s 7c", "4 ST, Inside, 0 Hi Cards", "01111", {0, 0, 46, 46}},
};

// Made hands against draws, and draws against each other, where every table
// agrees but the answer depends on the order of the rows.
constexpr Case kMadeHandsAndDraws[] = {
    // Four to the royal breaks the Ace-high straight; the spades start at bySuit 1.
    {"Ah Ks Qs Js Ts", "4 Royal",                   "01111", {4, 4, 4, 4}},
    // A made straight is kept over the open four-card straight flush.
    {"5h 6h 7h 8h 9c", "Pat Straight",              "11111", {8, 8, 8, 8}},
    // A made flush is looked at for nothing but a royal draw: the four-card
    // straight flushes inside it do not count.
    {"2h 9h Th Jh Qh", "Pat Flush",                 "11111", {6, 6, 7, 7}},
    {"Ah 2h 3h 4h Kh", "Pat Flush",                 "11111", {6, 6, 7, 7}},
    {"5h 4h 3h 2h Ah", "Pat Straight Flush",        "11111", {2, 2, 3, 3}},
    // Straight-flush draws break a pair of Jacks.
    {"Jh Jd 8h 9h Th", "4 STFL, Open, 2345s-9TJQs", "10111", {9, 9, 9, 9}},
    {"Jh Jd 7h 9h Th", "4 STFL, Inside",            "10111", {11, 11, 10, 10}},
    // 9-T-J-K suited is an inside straight-flush draw, not a three-card royal.
    {"9d Td Jd Kd 2c", "4 STFL, Inside",            "11110", {11, 11, 10, 10}},
    // A high pair beats a three-card royal and a four-card flush.
    {"Ah Ad Kh Qh 4c", "High Pair JJ-AA",           "11000", {12, 12, 12, 12}},
    {"Qh Qd 2h 7h 9h", "High Pair JJ-AA",           "11000", {12, 12, 12, 12}},
    // Three to the royal out of a four-card flush: the suited Eight goes.
    {"8s Js Qs Ks 2d", "3 Royal",                   "01110", {13, 13, 13, 13}},
    // A four-card flush beats the open straight 9-T-J-Q.
    {"9h Th Jc Qh 2h", "4 Flush",                   "11011", {14, 14, 14, 14}},
    // A four-card flush found after a lower suit (bySuit 1..4) beats a King.
    {"Ks 2s 7s 9s 5h", "4 Flush",                   "11110", {14, 14, 14, 14}},
    // A pair of Nines beats the open straight it is part of.
    {"9h 9d Tc Js Qh", "Low Pair 22-TT",            "11000", {16, 16, 16, 16}},
    // Paired Tens in T-J-Q-K: the Ten dealt first (second card) is left out.
    {"Jh Td Qs Ks Tc", "TJQK",                      "10111", {15, 15, 15, 15}},
    // The open straight beats the suited Queen-Jack-Nine inside it.
    {"Qs Js 9s Td 2c", "9TJQ",                      "11110", {17, 17, 17, 17}},
    // A-K-Q-T with a Five: the inside straight holds the Ace, not the Five.
    {"Ac Kd Qh Ts 5c", "4 ST, Inside, 3 Hi Cards",  "11110", {30, 30, 30, 29}},
    // A-2-3 suited counts as a two-gap straight flush with one high card.
    {"Ah 2h 3h 8c Td", "3 STFL, 2 Gaps, 1 Hi",      "11100", {31, 33, 31, 34}},
    // A lone Ace ranks above a two-gap straight flush without high cards and
    // above the one-way straight A-2-3-4.
    {"Ac 2h 4h 6h 9d", "Ace",                       "10000", {43, 43, 44, 44}},
    {"Ah 2d 3c 4s 9h", "Ace",                       "10000", {43, 43, 44, 44}},
    // A two-gap straight flush without high cards ranks above the inside
    // straight 2-4-5-6 in Bonus Deluxe.
    {"2s 4s 6s 5d 9c", "3 STFL, 2 Gaps, 0 Hi",      "11100", {44, 44, 45, 45}},
};

// Which two cards the suit searches and the rank tests keep.
constexpr Case kHighCardHolds[] = {
    // Three high cards with an Ace: the Ace goes, Queen-Jack stays.
    {"Ac Qd Js 7h 3c", "QJ",                        "01100", {34, 32, 35, 33}},
    // An offsuit Queen-Jack ranks above a suited Jack-Ten.
    {"Jh Th Qc 5d 2s", "QJ",                        "10100", {34, 32, 35, 33}},
    // A suited Jack-Ten ranks above an offsuit King-Jack.
    {"Kc Jh Th 5d 2s", "JTs",                       "01100", {35, 34, 36, 36}},
    // King-Jack suited beats the offsuit K-Q-J.
    {"Kh Qd Jh 5c 2s", "KQs, KJs",                  "10100", {28, 27, 28, 28}},
    // Ace, a low card and a King of one suit: the Ace and the King.
    {"Ah 5h Kh 9c 2d", "AKs, AQs, AJs",             "10100", {29, 29, 29, 30}},
    // The King and Ten of a three-card suit; the suited Three goes.
    {"3s Ts Ks 5d 7c", "KTs",                       "01100", {39, 41, 41, 42}},
    // A suited Ace-Ten is no "Ten with a high card" pair: the Ace alone.
    {"Ah Th 5c 7d 2s", "Ace",                       "10000", {43, 43, 44, 44}},
};

// clang-format on

TEST(HoldAdvisorOrder, TableOrderDecidesBetweenCompetingPatterns) {
    for (const Case& c : kOrderDiffers) {
        expectAdvice(c);
    }
}

TEST(HoldAdvisorOrder, MadeHandsAgainstDraws) {
    for (const Case& c : kMadeHandsAndDraws) {
        expectAdvice(c);
    }
}

TEST(HoldAdvisorOrder, HighCardAndSuitedPairHolds) {
    for (const Case& c : kHighCardHolds) {
        expectAdvice(c);
    }
}

} // namespace
} // namespace vexley
