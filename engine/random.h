#pragma once

// The game's pseudo-random source: a 64-bit linear congruential generator
// with a 31-bit output, reseeded from the wall clock at every deal.

#include <cstdint>
#include <functional>

namespace vexley {

class RandomSource {
  public:
    // Seconds since 1 January 1970. Injected so that tests can fix the clock.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::uint64_t kMultiplier = (std::uint64_t{0x15A} << 32) + 0x4E35;

    // Uses the system clock; the state starts at 0 until the first reseed.
    RandomSource();
    explicit RandomSource(Clock clock);

    // The state becomes `value` zero-extended to 64 bits.
    void seed(std::uint32_t value) { state_ = value; }
    // Seeds with the clock's seconds, truncated to 32 bits.
    void reseedFromClock();

    // Advances the state (s = s * M + 1 mod 2^64) and answers its high 32 bits
    // with the top bit cleared: 0 .. 2^31 - 1.
    std::int32_t next();

    // next() mod n: a number 0 .. n-1. For n <= 0 it still advances the
    // generator and answers 0 instead of dividing by zero.
    std::int32_t randomBelow(std::int32_t n);

    std::uint64_t state() const { return state_; }

    // Seconds since the epoch from the system's wall clock.
    static std::int64_t systemSeconds();

  private:
    Clock clock_;
    std::uint64_t state_ = 0;
};

} // namespace vexley
