#include "engine/clock_seconds_lcg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vexley {
namespace {

TEST(ClockSecondsLcg, ReproducesTheGeneratorBitForBit) {
    struct Case {
        std::uint32_t seed;
        std::vector<std::int32_t> outputs;
    };
    // s <- s * 1486058704437 + 1 (mod 2^64); output = bits 32..62 of s.
    // Worked by hand from seed 0: s = 1 gives 0; then s = 1486058704438 =
    // 346 * 2^32 + 20022 gives 346.
    const Case cases[] = {
        {0, {0, 346, 13854878, 1621890440, 816282396}},
        {12345, {4271370, 1382990846, 2021515706, 1387358403, 189252802}},
        {1700000000, {1936972020, 1555558704, 302468342, 1203813388, 2061280112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        ClockSecondsLcg random([] { return std::int64_t{0}; });
        random.seed(c.seed);
        for (const std::int32_t expected : c.outputs) {
            EXPECT_EQ(random.next(), expected);
        }
    }
}

TEST(ClockSecondsLcg, RandomBelowIsTheOutputModN) {
    ClockSecondsLcg random([] { return std::int64_t{0}; });
    random.seed(12345);
    // The first two outputs after seed 12345 are 4271370 and 1382990846
    // (above); their remainders, worked out once by hand: 4271370 =
    // 82141 * 52 + 38 and 1382990846 = 29425337 * 47 + 7.
    EXPECT_EQ(random.randomBelow(52), 38);
    EXPECT_EQ(random.randomBelow(47), 7);
    EXPECT_EQ(random.randomBelow(0), 0); // no division by zero
    EXPECT_EQ(random.randomBelow(1), 0);
}

TEST(ClockSecondsLcg, ReseedsFromTheClockSecondsZeroExtended) {
    std::int64_t now = 0x123456789;
    ClockSecondsLcg random([&now] { return now; });
    random.next();
    random.reseedFromClock();
    EXPECT_EQ(random.state(), 0x23456789u);

    now = 0xFFFFFFFF; // top bit set: zero-extended, not sign-extended
    random.reseedFromClock();
    EXPECT_EQ(random.state(), 0xFFFFFFFFu);
}

} // namespace
} // namespace vexley
