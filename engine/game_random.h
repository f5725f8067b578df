#pragma once

// The game's random source. Its 256-bit state is seeded once from the
// operating system's entropy, so no clock reading or earlier deal tells what
// it holds. At the start of every deal a nanosecond clock reading and a deal
// counter, scrambled by SplitMix64, are mixed into the state, so two deals
// never start alike even when the clock has not moved. The numbers come from
// xoshiro256**, and randomBelow draws without the bias of `r mod n`.

#include "engine/random.h"

#include <array>
#include <cstdint>
#include <functional>

namespace vexley {

class GameRandom final : public RandomSource {
  public:
    using Seed = std::array<std::uint64_t, 4>;
    // Nanoseconds of a clock that never goes back.
    using NanoClock = std::function<std::int64_t()>;

    // Seeded from the system's entropy; each deal mixes in the steady clock.
    GameRandom();
    // A given seed and clock, for simulations and tests that must repeat.
    GameRandom(const Seed& seed, NanoClock clock);

    // 256 bits from getrandom. Throws std::system_error when the system
    // gives none.
    static Seed entropySeed();
    // The steady clock in nanoseconds.
    static std::int64_t steadyNanoseconds();

    // Mixes the clock and the deal counter into the state.
    void beginDeal() override;
    // 0 .. n-1 from the high 32 bits of the next words; 0 when n <= 0
    // (and then no word is used).
    std::int32_t randomBelow(std::int32_t n) override;

    // The next 64-bit output of xoshiro256**.
    std::uint64_t next();

  private:
    void mixIn(std::uint64_t key);

    std::array<std::uint64_t, 4> state_{};
    NanoClock clock_;
    std::uint64_t deals_ = 0;
};

} // namespace vexley
