/*
 * Steps a multiply-and-add state and draws each number from the bits above its low 32, so equal
 * states give equal sequences; the clock is read only when reseeding.
 */
#include "engine/random.h"

#include <chrono>
#include <utility>

namespace vexley {

RandomSource::RandomSource() : RandomSource(&RandomSource::systemSeconds) {}

RandomSource::RandomSource(Clock clock) : clock_(std::move(clock)) {}

void RandomSource::reseedFromClock() {
    seed(static_cast<std::uint32_t>(clock_()));
}

std::int32_t RandomSource::next() {
    state_ = state_ * kMultiplier + 1;
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFu);
}

std::int32_t RandomSource::randomBelow(std::int32_t n) {
    // Drawn before n is tested, so a call with n <= 0 still moves the sequence on by one.
    const std::int32_t r = next();
    return n > 0 ? r % n : 0;
}

std::int64_t RandomSource::systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace vexley
