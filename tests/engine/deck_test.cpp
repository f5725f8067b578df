/*
 * Checks dealing, drawing and stirring for three hands that have a 52-card array apiece and share
 * one generator seeded from a clock. A deal gives the hands the same five cards and leaves 47 to
 * draw from in each deck. Cards move within the array and never leave it: those below `remaining`
 * can still be drawn, those from there on are taken, and the whole stays a permutation of 0 to 51.
 * Dealing reseeds from the clock, so a fixed second fixes the cards, while a stir carries on from
 * the generator's present state. Bets and held flags have to be set before the draw, which reads
 * them.
 */
#include "engine/clock_seconds_lcg.h"
#include "engine/hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace vexley {
namespace {

// The pinned cards in the first deal test belong to this second, so another value here needs other
// cards there.
constexpr std::int64_t kSecond = 1700000000;

// Three hands as a game screen builds them. The deals replay the clock-seeded
// generator with its clock fixed at `now`, so the cards are known in advance.
struct Table {
    std::int64_t now = kSecond;
    // The clock captures this table by address, so changing `now` takes effect at the next deal. A
    // copied generator goes on reading the clock of the table it came from.
    ClockSecondsLcg random{[this] { return now; }};
    Hands hands{};
    HeldFlags held;

    Table() {
        for (Hand& hand : hands) {
            initHand(hand);
        }
    }
    // Sets `active` together with the bet, so a hand plays exactly when its bet is above zero.
    // bet(1, 1, 0) leaves the third hand out of the draw.
    void bet(int b0, int b1, int b2) {
        const int bets[] = {b0, b1, b2};
        for (int i = 0; i < kHandCount; ++i) {
            hands[i].bet = bets[i];
            hands[i].active = bets[i] > 0;
        }
    }
};

// Sorts a copy, so the caller's deck keeps its order. As the array has exactly 52 places, matching
// 0 to 51 rules out a missing card and a repeated one together.
bool isPermutation(const std::array<Card, kDeckSize>& deck) {
    std::array<Card, kDeckSize> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    std::array<Card, kDeckSize> identity{};
    std::iota(identity.begin(), identity.end(), 0);
    return sorted == identity;
}

// Searches from index `remaining` to the end. After a deal that is 47 to 51, and on an untouched
// deck the range is empty, so nothing counts as taken.
bool isTaken(const Hand& hand, Card c) {
    return std::find(hand.deckCards.begin() + hand.remaining, hand.deckCards.end(), c) !=
           hand.deckCards.end();
}

TEST(Deck, DealFromAFreshDeckTakesThePinnedCards) {
    // Seed 1700000000 on decks in the order 0..51.
    Table t;
    dealHands(t.hands, t.random);
    const std::array<Card, kHandSize> dealt{48, 3, 42, 8, 32};
    EXPECT_EQ(t.hands[0].cards(), dealt);
    for (const Hand& hand : t.hands) {
        EXPECT_EQ(hand.remaining, 47);
        EXPECT_EQ(hand.cards(), dealt);
        // The first dealt card sits at index 51, the last at index 47.
        for (int j = 0; j < kHandSize; ++j) {
            // Taken cards fill the array from the top down: card 48 lands at index 51 and card 32
            // at index 47.
            EXPECT_EQ(hand.deckCards[51 - j], dealt[j]);
        }
    }
}

TEST(Deck, CopyRemovesTheDealtCardsFromEveryDeck) {
    Table t;
    // Different deck orders in the three hands.
    for (int n = 0; n < 40; ++n) {
        // After forty stirs a dealt card can lie at a different index in each deck, so the copy
        // has to find it by value and not by place.
        stirDecks(t.hands, t.random);
    }
    dealHands(t.hands, t.random);
    for (int i = 0; i < kHandCount; ++i) {
        SCOPED_TRACE(i);
        const Hand& hand = t.hands[i];
        EXPECT_TRUE(isPermutation(hand.deckCards));
        EXPECT_EQ(hand.remaining, 47);
        EXPECT_EQ(hand.cards(), t.hands[0].cards());
        // Compares just the five taken places. The 47 cards below them may rightly be in another
        // order in each deck.
        EXPECT_TRUE(std::equal(hand.deckCards.begin() + 47, hand.deckCards.end(),
                               t.hands[0].deckCards.begin() + 47));
    }
}

TEST(Deck, DealsInTheSameSecondDrawTheSameIndices) {
    Table first;
    dealHands(first.hands, first.random);

    // Other random numbers used before the deal do not matter: the deal reseeds.
    Table second;
    for (int n = 0; n < 1000; ++n) {
        second.random.next();
    }
    dealHands(second.hands, second.random);
    EXPECT_EQ(second.hands[0].cards(), first.hands[0].cards());

    // The same indices on a deck in another order pick that deck's cards at
    // those places. On the 0..51 deck a card is its own starting index.
    Table relabelled;
    std::array<Card, kDeckSize> order{};
    for (Card c = 0; c < kDeckSize; ++c) {
        // 7 and 52 share no factor, so the 52 results are all different and the deck stays a
        // permutation; card 0 gives 3 and card 7 gives 0.
        order[c] = (c * 7 + 3) % kDeckSize;
    }
    relabelled.hands[0].deckCards = order;
    dealHands(relabelled.hands, relabelled.random);
    for (int j = 0; j < kHandSize; ++j) {
        // The first deal takes 48 from the plain deck, which is also its starting index there. The
        // relabelled deck holds (48 * 7 + 3) % 52 = 27 at that index, so 27 is the card expected.
        EXPECT_EQ(relabelled.hands[0].slots[j].card, order[first.hands[0].slots[j].card]);
    }

    Table later;
    later.now = kSecond + 1;
    dealHands(later.hands, later.random);
    EXPECT_NE(later.hands[0].cards(), first.hands[0].cards());
}

TEST(Deck, DrawReplacesUnheldCardsOfActiveHandsOnly) {
    struct Case {
        std::uint8_t heldBits;
        int bets[3];
    };
    // Bit j of heldBits stands for slot j. 0x05 holds slots 0 and 2, so with bets 1, 1, 0 the
    // first two hands draw three cards and end at 44, while the third keeps its five and stays at
    // 47.
    const Case cases[] = {
        {0x1F, {5, 5, 5}}, {0x00, {5, 5, 5}}, {0x05, {1, 1, 0}},
        {0x12, {1, 0, 0}}, {0x00, {0, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << int(c.heldBits));
        Table t;
        t.bet(c.bets[0], c.bets[1], c.bets[2]);
        t.held = HeldFlags::fromBits(c.heldBits);
        dealHands(t.hands, t.random);
        // Taken before the draw replaces slots. One copy serves for the three hands because a deal
        // gives them the same cards.
        const auto dealt = t.hands[0].cards();
        drawReplacements(t.hands, t.held, t.random);
        for (int i = 0; i < kHandCount; ++i) {
            const Hand& hand = t.hands[i];
            int drawn = 0;
            for (int j = 0; j < kHandSize; ++j) {
                const Card card = hand.slots[j].card;
                if (!hand.active || t.held.isHeld(j)) {
                    EXPECT_EQ(card, dealt[j]) << "hand " << i << " slot " << j;
                } else {
                    ++drawn;
                    // A discard stays in the taken part of its deck, so it cannot be drawn again
                    // in the same round.
                    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), card), 0)
                        << "a dealt card came back in hand " << i;
                    EXPECT_TRUE(isTaken(hand, card));
                }
            }
            EXPECT_EQ(hand.remaining, 47 - drawn);
            EXPECT_TRUE(isPermutation(hand.deckCards));
        }
    }
}

TEST(Deck, StirExchangesTwoEntriesPerDeckAndUsesSixNumbers) {
    Table t;
    dealHands(t.hands, t.random);
    // A copy made at the same state as the original, used further down to count how many numbers
    // the stir takes.
    ClockSecondsLcg twin = t.random;
    const Hands before = t.hands;
    stirDecks(t.hands, t.random);
    for (int i = 0; i < kHandCount; ++i) {
        int changed = 0;
        for (int k = 0; k < kDeckSize; ++k) {
            changed += t.hands[i].deckCards[k] != before[i].deckCards[k];
        }
        // No entry changes when both picks fall on the same index, since exchanging a card with
        // itself does nothing. Otherwise exactly two differ.
        EXPECT_TRUE(changed == 0 || changed == 2) << changed;
        EXPECT_TRUE(isPermutation(t.hands[i].deckCards));
        EXPECT_EQ(t.hands[i].remaining, before[i].remaining);
    }
    for (int n = 0; n < 6; ++n) {
        twin.next();
    }
    // Skipping six numbers, two for each of the three decks, brings the copy level with the
    // original. If the stir took more or fewer, the two would be out of step here.
    EXPECT_EQ(twin.next(), t.random.next());
}

TEST(Deck, StaysAPermutationThroughManyRounds) {
    Table t;
    t.bet(7, 7, 6);
    // A separate generator with a fixed seed picks bets, holds and stirs, so the script takes no
    // numbers from the one under test and a failing round can be repeated.
    ClockSecondsLcg script([] { return std::int64_t{0}; });
    script.seed(99);
    for (int round = 0; round < 300; ++round) {
        t.now = kSecond + round / 3; // several rounds share a second
        // The first hand bets 1 to 20 and so always plays. The other two can get 0 and sit the
        // round out.
        t.bet(1 + script.randomBelow(20), script.randomBelow(21), script.randomBelow(21));
        t.held = HeldFlags::fromBits(static_cast<std::uint8_t>(script.randomBelow(32)));
        dealHands(t.hands, t.random);
        drawReplacements(t.hands, t.held, t.random);
        for (int n = script.randomBelow(10); n > 0; --n) {
            stirDecks(t.hands, t.random);
        }
        for (const Hand& hand : t.hands) {
            ASSERT_TRUE(isPermutation(hand.deckCards)) << "round " << round;
            // A deal leaves 47 and a draw takes at most five more, so 42 is the lowest. Staying
            // within this range round after round also shows that a deal starts from a full deck.
            ASSERT_GE(hand.remaining, 42);
            ASSERT_LE(hand.remaining, 47);
        }
    }
}

TEST(Deck, BrokenInputNeverCorruptsTheDeck) {
    // A source hand that repeats a card removes it once.
    Table t;
    Hand source;
    const std::array<Card, kHandSize> repeated{7, 7, 9, 10, 11};
    for (int j = 0; j < kHandSize; ++j) {
        source.slots[j].card = repeated[j];
    }
    copyDealtCards(t.hands[1], source);
    EXPECT_TRUE(isPermutation(t.hands[1].deckCards));
    // The repeated 7 names four different cards, so 52 - 4 = 48 remain, while the slots still show
    // the five values as the source had them.
    EXPECT_EQ(t.hands[1].remaining, 48);
    EXPECT_EQ(t.hands[1].cards(), repeated);

    // An exhausted deck gives nothing.
    Hand& empty = t.hands[2];
    empty.remaining = 0;
    empty.slots[0].card = 5;
    // With nothing left to draw, the slot keeps card 5 and the count stays at 0 instead of going
    // negative.
    drawCard(empty, 0, t.random);
    EXPECT_EQ(empty.remaining, 0);
    EXPECT_EQ(empty.slots[0].card, 5);
    EXPECT_TRUE(isPermutation(empty.deckCards));
}

TEST(HeldFlags, SetToggleAndClear) {
    HeldFlags held;
    held.setHeld(1, true);
    held.toggleHeld(4);
    // Slots 1 and 4 are bits 2 and 16, together 0x12.
    EXPECT_EQ(held.bits(), 0x12);
    held.toggleHeld(4);
    held.toggleHeld(4);
    EXPECT_TRUE(held.isHeld(4));
    held.setHeld(1, false);
    EXPECT_EQ(held.bits(), 0x10);
    held.holdAll();
    EXPECT_EQ(held.bits(), 0x1F);
    held.clear();
    EXPECT_EQ(held, HeldFlags{});
    // There are five slots, so bits above the fifth are dropped: 0xFF becomes 0x1F.
    EXPECT_EQ(HeldFlags::fromBits(0xFF).bits(), 0x1F);
}

} // namespace
} // namespace vexley
