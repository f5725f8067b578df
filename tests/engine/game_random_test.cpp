#include "engine/game_random.h"
#include "engine/hand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace vexley {
namespace {

const GameRandom::Seed kSeed{1, 2, 3, 4};

GameRandom fixedClock(std::int64_t nanos) {
    return GameRandom(kSeed, [nanos] { return nanos; });
}

TEST(BoundedBelow, EveryAnswerTakesEquallyManyWords) {
    // With 8-bit words every word can be tried: for each n, the words that
    // are not drawn again must split evenly over 0 .. n-1 (`word mod n`
    // would give the low answers one word more for most n).
    for (unsigned n = 1; n <= 255; ++n) {
        SCOPED_TRACE(n);
        std::vector<int> hits(n, 0);
        for (unsigned word = 0; word <= 255; ++word) {
            // A second call means the word was refused: the draw stops there.
            struct DrawnAgain {};
            bool given = false;
            try {
                const std::uint8_t answer =
                    boundedBelow<std::uint8_t, std::uint16_t>(static_cast<std::uint8_t>(n), [&] {
                        if (given) {
                            throw DrawnAgain{};
                        }
                        given = true;
                        return static_cast<std::uint8_t>(word);
                    });
                ASSERT_LT(answer, n);
                ++hits[answer];
            } catch (const DrawnAgain&) {
            }
        }
        for (unsigned v = 0; v < n; ++v) {
            ASSERT_EQ(hits[v], static_cast<int>(256 / n)) << "answer " << v;
        }
    }

    // The 32-bit draw the game uses, on scripted words.
    struct Case {
        std::uint32_t n;
        std::vector<std::uint32_t> words;
        std::uint32_t answer;
    };
    const Case cases[] = {
        {3, {0x55555556}, 1},
        {3, {0, 0x55555556}, 1},                // word 0 is the one drawn again for n = 3
        {0x80000001, {2, 1}, 0},                // 2^31 + 1: half of all words are drawn again
        {0x80000001, {0xFFFFFFFF}, 0x80000000}, // the largest answer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::size_t used = 0;
        EXPECT_EQ(
            (boundedBelow<std::uint32_t, std::uint64_t>(c.n, [&] { return c.words.at(used++); })),
            c.answer);
        EXPECT_EQ(used, c.words.size());
    }
}

TEST(GameRandom, RandomBelowKeepsItsContract) {
    GameRandom random = fixedClock(0);
    for (const std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min(), 1}) {
        EXPECT_EQ(random.randomBelow(n), 0) << n;
    }
    std::array<int, 6> faces{};
    for (int k = 0; k < 60'000; ++k) {
        const std::int32_t face = random.randomBelow(6);
        ASSERT_GE(face, 0);
        ASSERT_LT(face, 6);
        ++faces[static_cast<std::size_t>(face)];
        const std::int32_t big = random.randomBelow(std::numeric_limits<std::int32_t>::max());
        ASSERT_GE(big, 0);
    }
    for (const int count : faces) {
        EXPECT_NEAR(count, 10'000, 500); // about 5.5 standard deviations
    }
}

TEST(GameRandom, SourcesSeededFromEntropyDiffer) {
    EXPECT_NE(GameRandom::entropySeed(), GameRandom::entropySeed());
    GameRandom first;
    GameRandom second;
    EXPECT_NE(first.next(), second.next());
}

TEST(GameRandom, EveryDealMixesInTheClockAndTheCounter) {
    // The same seed and clock repeat exactly; one nanosecond apart they do not.
    GameRandom a = fixedClock(1'000);
    GameRandom b = fixedClock(1'000);
    GameRandom c = fixedClock(1'001);
    a.beginDeal();
    b.beginDeal();
    c.beginDeal();
    const std::uint64_t word = a.next();
    EXPECT_EQ(b.next(), word);
    EXPECT_NE(c.next(), word);

    // Two deals at one clock reading do not cancel each other's mix.
    GameRandom twice = fixedClock(1'000);
    GameRandom never = fixedClock(1'000);
    twice.beginDeal();
    twice.beginDeal();
    EXPECT_NE(twice.next(), never.next());
}

TEST(GameRandom, DealsAtOneClockReadingDiffer) {
    // The same deck order and the same clock: a clock-seeded deal would
    // repeat its cards here.
    GameRandom random = fixedClock(1'700'000'000'000'000'000);
    std::vector<std::array<Card, kHandSize>> deals;
    for (int n = 0; n < 3; ++n) {
        Hands hands{};
        for (Hand& hand : hands) {
            initHand(hand);
        }
        dealHands(hands, random);
        deals.push_back(hands[0].cards());
    }
    EXPECT_NE(deals[0], deals[1]);
    EXPECT_NE(deals[1], deals[2]);
}

} // namespace
} // namespace vexley
