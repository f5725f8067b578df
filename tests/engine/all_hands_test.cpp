// Every one of the 2,598,960 five-card hands: the evaluator and the rank
// groups of the analysis against a plainly written count.

#include "engine/evaluation.h"
#include "engine/game_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vexley {
namespace {

// What plainCount finds, in the terms the evaluator's result is compared in. The defaults are the
// answer for a hand with no pair and no win, so category and handType are written only when
// something is found.
struct Plain {
    std::int32_t category = 0;
    HandType handType = HandType::NoPair;
    int longSuit = 0;
    int longCount = 0;
};

// The hand's category from a rank histogram, the suits and the straight rule
// with the Ace low (A-2-3-4-5) or high (T-J-Q-K-A).
Plain plainCount(const std::array<Card, kHandSize>& hand) {
    std::array<int, kRankCount> ranks{};
    std::array<int, kSuitCount> suits{};
    for (const Card c : hand) {
        ++ranks[rankOf(c)];
        ++suits[suitOf(c)];
    }
    int pairs = 0;
    int trips = 0;
    int quads = 0;
    bool highPair = false;
    for (int r = 0; r < kRankCount; ++r) {
        if (ranks[r] == 2) {
            ++pairs;
            // The Ace has rank 0, below the Two, so it needs its own test beside Jack and up. A
            // second pair overwrites the flag, but it is read only when there is exactly one pair.
            highPair = r == rank::Ace || r >= rank::Jack;
        }
        trips += ranks[r] == 3;
        quads += ranks[r] == 4;
    }
    Plain p;
    for (int s = 0; s < kSuitCount; ++s) {
        // Strictly greater, so a tie goes to the lowest suit number: counts 2, 2, 1, 0 give suit
        // 0. The analysis has to break ties the same way to match.
        if (suits[s] > p.longCount) {
            p.longCount = suits[s];
            p.longSuit = s;
        }
    }
    const bool flush = p.longCount == 5;
    bool straight = false;
    bool broadway = false;
    // The span test below holds only for five different ranks: 5-5-6-8-9 also spans four steps but
    // is no straight.
    if (pairs == 0 && trips == 0 && quads == 0) {
        int low = 0;
        while (ranks[low] == 0) {
            ++low;
        }
        int high = kRankCount - 1;
        while (ranks[high] == 0) {
            --high;
        }
        broadway = ranks[rank::Ace] && ranks[rank::Ten] && ranks[rank::Jack] &&
                   ranks[rank::Queen] && ranks[rank::King];
        // A-2-3-4-5 has low 0 and high 4 and passes by its span. T-J-Q-K-A has low 0 and high 12,
        // so only the broadway test finds it.
        straight = high - low == 4 || broadway;
    }

    // handType looks at rank groups alone: a flush or straight keeps NoPair, and a pair of Tens
    // becomes LowPair although its category stays 0.
    if (quads) {
        p.handType = HandType::FourOfAKind;
    } else if (trips && pairs) {
        p.handType = HandType::FullHouse;
    } else if (trips) {
        p.handType = HandType::ThreeOfAKind;
    } else if (pairs == 2) {
        p.handType = HandType::TwoPair;
    } else if (pairs == 1) {
        p.handType = highPair ? HandType::HighPair : HandType::LowPair;
    }

    // The first match wins, so the order counts: a straight flush would also pass the flush and
    // straight tests further down, and a full house the one for trips.
    if (straight && flush) {
        p.category = broadway ? category::RoyalFlush : category::StraightFlush;
    } else if (quads) {
        p.category = category::FourOfAKind;
    } else if (trips && pairs) {
        p.category = category::FullHouse;
    } else if (flush) {
        p.category = category::Flush;
    } else if (straight) {
        p.category = category::Straight;
    } else if (trips) {
        p.category = category::ThreeOfAKind;
    } else if (pairs == 2) {
        p.category = category::TwoPair;
    } else if (pairs == 1 && highPair) {
        p.category = category::JacksOrBetter;
    }
    return p;
}

TEST(AllHands, EvaluatorAgreesWithAPlainCountOnEveryHand) {
    std::array<std::int64_t, kMaxCategories> counts{};
    std::int64_t total = 0;
    std::int64_t mismatches = 0;
    std::array<Card, kHandSize> hand{};
    // Each loop starts one above the card before it, so the cards ascend and every set of five
    // comes up exactly once, from 0 1 2 3 4 to 47 48 49 50 51.
    for (hand[0] = 0; hand[0] < kDeckSize; ++hand[0]) {
        for (hand[1] = hand[0] + 1; hand[1] < kDeckSize; ++hand[1]) {
            for (hand[2] = hand[1] + 1; hand[2] < kDeckSize; ++hand[2]) {
                for (hand[3] = hand[2] + 1; hand[3] < kDeckSize; ++hand[3]) {
                    for (hand[4] = hand[3] + 1; hand[4] < kDeckSize; ++hand[4]) {
                        // Deal order matters to the analysis' tie rules, not
                        // to the category; a rotated order checks that too.
                        std::array<Card, kHandSize> dealt = hand;
                        // The offset moves on by one with each hand: at total 7 it is 2, and the
                        // third card is dealt first.
                        std::rotate(dealt.begin(), dealt.begin() + total % kHandSize, dealt.end());
                        const Evaluation e = evaluateCards(dealt);
                        const Plain p = plainCount(hand);
                        const bool same = e.category == p.category &&
                                          e.analysis.handType == p.handType &&
                                          e.analysis.longSuit == p.longSuit &&
                                          e.analysis.suits[p.longSuit].count == p.longCount;
                        // Every mismatch is counted but only the first ten are printed. A report
                        // whose two categories are equal means that handType or the long suit
                        // differed.
                        if (!same && ++mismatches <= 10) {
                            ADD_FAILURE()
                                << "cards " << dealt[0] << ' ' << dealt[1] << ' ' << dealt[2] << ' '
                                << dealt[3] << ' ' << dealt[4] << ": category " << e.category
                                << " expected " << p.category;
                        }
                        // Counted by the evaluator's category, not the plain one, so the totals
                        // below would also expose a mistake that both share.
                        ++counts[e.category];
                        ++total;
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(total, 2598960);
    // Indexed by category number. Slots after the ten listed are zero, and the ten add up to
    // 2,598,960.
    const std::array<std::int64_t, kMaxCategories> known{
        2062860, // no win: 760,320 low pairs and 1,302,540 hands without a pair
        337920,  // Jacks or better: 4 ranks x 84,480
        123552,  54912, 10200, 5108, 3744, 624, 36, 4,
    };
    EXPECT_EQ(counts, known);
}

} // namespace
} // namespace vexley
