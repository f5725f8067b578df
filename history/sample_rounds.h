#pragma once

// Rounds played by a stand-in player through the engine and the advisor, for
// the look of the session report, the history's benchmarks and tests: it
// holds what the strategy table advises, and now and then a random other
// hold. Each hand draws from its own deck and is paid by the pay table.

#include "strategy/round_record.h"

#include <cstdint>
#include <vector>

namespace vexley {

struct SamplePlay {
    int rounds = 300;
    std::uint32_t seed = 1;
    double mistakeShare = 0.12; // rounds held at random instead of as advised
    int roundsPerSession = 120; // a new program run every so many rounds
    std::int64_t firstPlayedAtMs = 1'765'800'000'000;
};

// The rounds, oldest first, valued exactly (ids still 0).
std::vector<RoundRecord> playSampleRounds(const SamplePlay& play, const ExactAnalyzer& analyzer);

} // namespace vexley
