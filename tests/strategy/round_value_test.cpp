// A round's value as bet against a plain enumeration of every draw: the
// expected win and the exact variance of the round's win, and what a hold
// costs against the best.

#include "engine/card_text.h"
#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "engine/pay_tables.h"
#include "strategy/round_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexley {
namespace {

// Checks RoundValuation against brute force. finalCategories lists the outcome of each possible
// draw to a hold, and handMoments turns that list into the mean and variance of one hand's win at
// one bet. The tests add these up over the bets of a round, or walk the joint outcomes of three
// hands, and expect the valuation to agree. The last two tests need no enumeration: they pin tied
// and costly holds, and hands without a bet.
std::array<Card, kHandSize> hand(std::string_view text) {
    const auto parsed = parseHand(text);
    EXPECT_TRUE(parsed) << text << ": " << parsed.error;
    // A failed parse is reported above, and the test goes on with cards 0 to 4 instead of reading
    // an empty optional.
    return parsed.value.value_or(std::array<Card, kHandSize>{0, 1, 2, 3, 4});
}

const PayTable kJacks96 = payTableFor(game::JacksOrBetter, true);
const PayTable kDeluxe86 = payTableFor(game::BonusDeluxe, true);

// The final category of every draw of a hold, one entry per draw.
std::vector<int> finalCategories(const std::array<Card, kHandSize>& dealt, unsigned mask) {
    std::vector<Card> unseen;
    for (Card card = 0; card < kDeckSize; ++card) {
        if (std::find(dealt.begin(), dealt.end(), card) == dealt.end()) {
            unseen.push_back(card);
        }
    }
    std::vector<int> open;
    for (int i = 0; i < kHandSize; ++i) {
        // Bit i of the mask stands for position i, lowest bit first: 0b00111 keeps the first three
        // cards and opens positions 3 and 4.
        if (((mask >> i) & 1u) == 0) {
            open.push_back(i);
        }
    }
    std::vector<int> categories;
    std::array<Card, kHandSize> final = dealt;
    const auto fill = [&](auto& self, std::size_t slot, std::size_t from) -> void {
        if (slot == open.size()) {
            // With all five cards held no slot is open and the first call lands here, so the list
            // has one entry and is never empty.
            categories.push_back(evaluateCards(final).category);
            return;
        }
        for (std::size_t k = from; k < unseen.size(); ++k) {
            final[open[slot]] = unseen[k];
            // Starting the next slot at k + 1 takes the cards in rising order, so each set is
            // counted once: two open slots give 47 * 46 / 2 = 1081 entries, not 2162.
            self(self, slot + 1, k + 1);
        }
    };
    fill(fill, 0, 0);
    return categories;
}

struct Moments {
    double mean = 0;
    double variance = 0;
};

// One hand's win over its draws.
Moments handMoments(const std::vector<int>& categories, const PayTable& row, int bet) {
    double sum = 0;
    for (const int c : categories) {
        sum += winFor(row, c, bet);
    }
    const double mean = sum / static_cast<double>(categories.size());
    double squares = 0;
    for (const int c : categories) {
        const double d = winFor(row, c, bet) - mean;
        squares += d * d;
    }
    // The list is the whole set of equally likely draws, not a sample, so the divisor is the full
    // count and not one less.
    return {mean, squares / static_cast<double>(categories.size())};
}

TEST(RoundValue, ExpectedWinAndVarianceMatchEveryDraw) {
    const struct {
        const char* dealt;
        unsigned mask;
        PayTable row;
        RoundBets bets;
    } cases[] = {
        {"Ah Kh Qh 7c 7d", 0b00111, kJacks96, {5, 4, 3}}, // a royal's bonus on hand 0 only
        {"Jd Jc 4s 4h 9c", 0b01111, kJacks96, {20, 0, 1}},
        {"2c 5d 9h Js 7c", 0b01000, kDeluxe86, {0, 0, 5}},
        {"Th Jh Qh Kh 3s", 0b01111, kDeluxe86, {1, 10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dealt);
        const auto dealt = hand(c.dealt);
        const std::vector<int> categories = finalCategories(dealt, c.mask);
        Moments round;
        for (const int bet : c.bets) {
            if (bet > 0) {
                // Because of the royal's bonus a win need not grow in step with the bet, so each
                // bet gets its own moments. The hands draw independently once the hold is fixed,
                // which is why their variances can be added.
                const Moments one = handMoments(categories, c.row, bet);
                round.mean += one.mean;
                round.variance += one.variance;
            }
        }
        const RoundValuation value(dealt, c.row, c.bets);
        EXPECT_NEAR(value.expectedWin(c.mask), round.mean, 1e-9 * std::max(1.0, round.mean));
        EXPECT_NEAR(value.variance(c.mask), round.variance, 1e-9 * std::max(1.0, round.variance));
    }
}

// Three hands drawing one card each: every one of the 47^3 joint outcomes,
// so the sum of the hands' variances is checked against the round itself.
TEST(RoundValue, VarianceOfThreeHandsDrawingTogether) {
    const auto dealt = hand("Qs Js Ts 9s 2d");
    const unsigned mask = 0b01111;
    const RoundBets bets{3, 5, 20};
    const std::vector<int> categories = finalCategories(dealt, mask);
    ASSERT_EQ(categories.size(), 47u);
    double sum = 0;
    double squares = 0;
    double count = 0;
    for (const int a : categories) {
        for (const int b : categories) {
            for (const int c : categories) {
                const double win = winFor(kJacks96, a, bets[0]) + winFor(kJacks96, b, bets[1]) +
                                   winFor(kJacks96, c, bets[2]);
                sum += win;
                squares += win * win;
                count += 1;
            }
        }
    }
    const double mean = sum / count;
    // Subtracting the squared mean can lose digits that the squared deviations in handMoments
    // keep, hence the wider 1e-7 below.
    const double variance = squares / count - mean * mean;
    const RoundValuation value(dealt, kJacks96, bets);
    EXPECT_NEAR(value.expectedWin(mask), mean, 1e-9 * mean);
    EXPECT_NEAR(value.variance(mask), variance, 1e-7 * variance);
}

TEST(RoundValue, TiesCostNothingAndWorseHoldsAreMistakes) {
    // Four kings: holding the kicker too is worth exactly as much.
    const auto dealt = hand("Kh Ks Kc Kd 4s");
    const RoundValuation value(dealt, kJacks96, {5, 5, 5});
    EXPECT_EQ(value.cost(0b11111), 0.0);
    // Any card drawn to the four kings leaves four of a kind, so both holds must cost exactly
    // zero, with no rounding left over.
    EXPECT_EQ(value.cost(0b01111), 0.0);
    EXPECT_FALSE(value.isMistake(0b01111));
    EXPECT_FALSE(value.isMistake(value.bestHold()));
    // Bit 3 is clear: Kd is thrown and the 4s kept, which gives up a sure four of a kind.
    EXPECT_TRUE(value.isMistake(0b10111));
    EXPECT_NEAR(value.cost(0b10111), value.bestExpectedWin() - value.expectedWin(0b10111), 1e-9);
    EXPECT_EQ(value.variance(0b11111), 0.0); // a pat hand wins its pay every time
}

TEST(RoundValue, HandsWithoutABetAddNothing) {
    const auto dealt = hand("Ah Kh Qh 7c 7d");
    // One coin on the first hand or on the last: the position of the bet must not matter, down to
    // the last bit of the result.
    const RoundValuation three(dealt, kJacks96, {1, 0, 0});
    const RoundValuation one(dealt, kJacks96, {0, 0, 1});
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        EXPECT_EQ(three.expectedWin(mask), one.expectedWin(mask));
        EXPECT_EQ(three.variance(mask), one.variance(mask));
    }
    const RoundValuation none(dealt, kJacks96, {0, 0, 0});
    EXPECT_EQ(none.expectedWin(none.bestHold()), 0.0);
    EXPECT_EQ(none.variance(0), 0.0);
}

} // namespace
} // namespace vexley
