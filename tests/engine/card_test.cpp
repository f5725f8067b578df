/*
 * Checks how a card number maps to rank and suit, and how cards and hands are read from and
 * written as text. The number tests tie rankOf, suitOf, makeCard, cardTable and isHighCard to one
 * another over the deck. The text tests then build on that mapping, comparing parsed cards with
 * numbers and parsed hands with their normal spelling. Bad input has to come back as a false
 * result with an error text, of which only a part is compared.
 */
#include "engine/card.h"
#include "engine/card_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexley {
namespace {

TEST(Card, DecodesRankAndSuitArithmetically) {
    struct Case {
        Card code;
        int rank;
        int suit;
        const char* text;
    };
    // The rows fit rank = code % 13 and suit = code % 4: 35 gives rank 9, the Ten, and suit 3,
    // spades. Neighbouring numbers therefore differ in both, as 0 is Ah and 1 is 2d.
    const Case cases[] = {
        {39, rank::Ace, suit::Spades, "As"},  {35, rank::Ten, suit::Spades, "Ts"},
        {23, rank::Jack, suit::Spades, "Js"}, {11, rank::Queen, suit::Spades, "Qs"},
        {51, rank::King, suit::Spades, "Ks"}, {0, rank::Ace, suit::Hearts, "Ah"},
        {26, rank::Ace, suit::Clubs, "Ac"},   {13, rank::Ace, suit::Diamonds, "Ad"},
        {1, rank::Two, suit::Diamonds, "2d"}, {12, rank::King, suit::Hearts, "Kh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(rankOf(c.code), c.rank);
        EXPECT_EQ(suitOf(c.code), c.suit);
        EXPECT_EQ(cardText(c.code), c.text);
        EXPECT_EQ(makeCard(c.rank, c.suit), c.code);
    }
}

TEST(Card, EveryRankSuitPairOccursOnceAndTableAgrees) {
    std::vector<int> seen(kDeckSize, 0);
    for (Card c = 0; c < kDeckSize; ++c) {
        // One slot for each rank and suit pair: card 39, rank 0 and suit 3, lands in slot 3. With
        // 52 cards for 52 slots, a count of one everywhere means that no two cards share a pair.
        ++seen[rankOf(c) * kSuitCount + suitOf(c)];
        EXPECT_EQ(cardTable[c], (CardRef{rankOf(c), suitOf(c), 0}));
        EXPECT_EQ(isHighCard(c), rankOf(c) == rank::Ace || rankOf(c) >= rank::Jack);
    }
    for (int n : seen) {
        EXPECT_EQ(n, 1);
    }
}

TEST(CardText, ParsesRanksSuitsInEitherCase) {
    struct Case {
        const char* text;
        Card expected;
    };
    const Case cases[] = {
        {"As", 39},
        {"as", 39},
        {"AS", 39},
        {"Ts", 35},
        {"10s", 35},
        {"10S", 35},
        {"tD", makeCard(rank::Ten, suit::Diamonds)},
        {"2h", makeCard(rank::Two, suit::Hearts)},
        {"kc", makeCard(rank::King, suit::Clubs)},
        {"9d", makeCard(rank::Nine, suit::Diamonds)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseCard(c.text);
        // Stops the test here on failure, because the next line dereferences the value.
        ASSERT_TRUE(parsed) << parsed.error;
        EXPECT_EQ(*parsed.value, c.expected);
    }
}

TEST(CardText, RejectsMalformedCardsWithAMessage) {
    struct Case {
        const char* text;
        const char* messagePart;
    };
    // The expected parts fit a split at the last character, with the rank checked first: "Ahh" has
    // the rank "Ah", and "10" has the rank "1" and the suit "0". Text too short or too long for a
    // card is just unknown.
    const Case cases[] = {
        {"", "unknown card"}, {"A", "unknown card"},    {"Ax", "bad suit"},  {"1s", "bad rank"},
        {"11s", "bad rank"},  {"Xh", "bad rank"},       {"Ahh", "bad rank"}, {"0s", "bad rank"},
        {"10", "bad rank"},   {"10sx", "unknown card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseCard(c.text);
        EXPECT_FALSE(parsed);
        EXPECT_NE(parsed.error.find(c.messagePart), std::string::npos) << parsed.error;
    }
}

TEST(CardText, ParsesFiveDifferentCards) {
    // Commas, tabs and runs of blanks all separate cards. The text written back has single blanks
    // and T for 10, and keeps the dealt order.
    const auto parsed = parseHand(std::string_view("As, 10d 2c\t9h  Kh"));
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(handText(*parsed.value), "As Td 2c 9h Kh");

    struct Case {
        const char* text;
        const char* messagePart;
    };
    // Duplicates are found by card and not by spelling, so "Ts 10s" counts as one card twice, and
    // the message names it in its normal form.
    const Case bad[] = {
        {"As Td 2c 9h", "expected five cards, got 4"},
        {"As Td 2c 9h Kh Qh", "expected five cards, got 6"},
        {"", "expected five cards, got 0"},
        {"As Td 2c 9h Kx", "unknown card \"Kx\""},
        {"As Td 2c 9h aS", "duplicated card As"},
        {"Ts 10s 2c 9h Kh", "duplicated card Ts"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.text);
        const auto result = parseHand(std::string_view(c.text));
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.messagePart), std::string::npos) << result.error;
    }
}

} // namespace
} // namespace vexley
