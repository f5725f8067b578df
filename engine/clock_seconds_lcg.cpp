/*
 * Steps a 64-bit state reseeded from an injected clock at each deal, so equal clock readings
 * replay equal draws.
 */
#include "engine/clock_seconds_lcg.h"

#include <utility>

namespace vexley {

ClockSecondsLcg::ClockSecondsLcg(Clock clock) : clock_(std::move(clock)) {}

void ClockSecondsLcg::reseedFromClock() {
    seed(static_cast<std::uint32_t>(clock_()));
}

std::int32_t ClockSecondsLcg::next() {
    // Unsigned overflow wraps, which gives the modulus.
    state_ = state_ * kMultiplier + 1;
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFu);
}

std::int32_t ClockSecondsLcg::randomBelow(std::int32_t n) {
    const std::int32_t r = next();
    return n > 0 ? r % n : 0;
}

} // namespace vexley
