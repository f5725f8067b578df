#pragma once

// A 64-bit linear congruential generator with a 31-bit output, reseeded from
// the wall clock's seconds at every deal.
//
// The game does not deal with it: a deal depends only on the second it starts
// in (and on the deck order, which the stirring changes in a few known steps),
// so anyone with a clock can work out the cards in advance, and at most 2^31
// different sequences exist. It stays as a source that tests inject to replay
// a fixed, hand-checked sequence of deals.

#include "engine/random.h"

#include <cstdint>
#include <functional>

namespace vexley {

class ClockSecondsLcg final : public RandomSource {
  public:
    // Seconds since 1 January 1970. Injected so that tests can fix the clock.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::uint64_t kMultiplier = (std::uint64_t{0x15A} << 32) + 0x4E35;

    // The state starts at 0 until the first reseed.
    explicit ClockSecondsLcg(Clock clock);

    // The state becomes `value` zero-extended to 64 bits.
    void seed(std::uint32_t value) { state_ = value; }
    // Seeds with the clock's seconds, truncated to 32 bits.
    void reseedFromClock();

    // Advances the state (s = s * M + 1 mod 2^64) and answers its high 32 bits
    // with the top bit cleared: 0 .. 2^31 - 1.
    std::int32_t next();

    // Reseeds from the clock.
    void beginDeal() override { reseedFromClock(); }

    // next() mod n (slightly uneven for an n that does not divide 2^31). For
    // n <= 0 it still advances the generator and answers 0 instead of
    // dividing by zero.
    std::int32_t randomBelow(std::int32_t n) override;

    std::uint64_t state() const { return state_; }

  private:
    Clock clock_;
    std::uint64_t state_ = 0;
};

} // namespace vexley
