#pragma once

// Rounds played through the game's own deal, draw and stir code with the
// advisor's holds, under a simulated wall clock, and the tallies that the
// fairness tests of `simulate` read.
//
// The rounds draw from the game's own random source, which mixes the clock
// into its state at every deal, and the decks are stirred on each tick of a
// 500 ms timer while a round is over, as in the game. A simulated player
// deals at one of two paces: `Player`, a deal every 2 to 6 seconds; `Fast`,
// three to ten deals a second with no pause for the draw, faster than the
// game can deal, so that many deals share a clock second and some follow
// each other with no stirring between them.

#include "engine/card.h"
#include "engine/game_random.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "engine/random.h"
#include "strategy/strategy_derivation.h"
#include "strategy/strategy_tables.h"
#include "tools/analyze/fairness_stats.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vexley::analyze {

enum class DealPace { Fast, Player };

// Makes a stream's random source from the stream's seed and the stream's
// simulated clock (nanoseconds since 1 January 1970).
using SourceMaker = std::function<std::unique_ptr<RandomSource>(const GameRandom::Seed& seed,
                                                                GameRandom::NanoClock clock)>;

struct SimulationSetup {
    std::optional<StrategyTable> table; // the advisor's holds, unless `derived` is given
    PayTable row{};                     // the pays
    int coinsPerHand = 5;               // on each of the three hands
    std::int64_t rounds = 0;
    std::uint64_t seed = 1; // the random sources, the player's timing and the clocks' start
    DealPace pace = DealPace::Player;
    SourceMaker source;               // empty: the game's own source, seeded from `seed`
    int gameId = game::JacksOrBetter; // whose rules pay the hands
    // A derived list to hold by instead of the table (it must outlive the
    // simulation).
    const DerivedStrategy* derived = nullptr;
};

// What the dealt hands (hand 0's five cards before the draw) and the paid
// rounds added up to.
struct DealTallies {
    std::int64_t rounds = 0;
    std::int64_t bet = 0; // credits bet over all rounds
    std::int64_t won = 0; // credits won over all rounds
    std::array<std::array<std::int64_t, kDeckSize>, kHandSize> positions{}; // card per position
    std::array<std::int64_t, kMaxCategories> categories{};                  // dealt categories
    fairness::RunsTest firstCardRuns; // first card in the low (0..25) or high half
    // Deals by the place in hand 0's deck that the first card is taken from
    // (row) and by the parity of the clock second the deal starts in
    // (column): a deal seeded from the clock's seconds takes its first card
    // from places that follow the second.
    fairness::IndependenceTest firstPlaceBySecond{kDeckSize, 2};
    // With each card centred as y = 2 * code - 51: the sum over rounds of
    // the products y_i * y_j of the pairs of a deal, and the sum of the
    // products of one deal's sum of y with the previous deal's.
    std::int64_t pairProducts = 0;
    std::int64_t serialProducts = 0;
    std::int64_t serialPairs = 0;

    void merge(const DealTallies& other);
};

// The rounds are split over a fixed number of independent streams (each with
// its own clock and player), so a seed gives the same tallies on any machine;
// the streams run on all cores.
inline constexpr int kSimulationStreams = 8;

DealTallies simulateDeals(const SimulationSetup& setup);

// What a dealt hand gives when nothing is wrong, counted over all 2,598,960
// five-card sets: the share of each category, and the mean and variance of a
// deal's sum of pair products and of its squared sum of y.
struct DealNullModel {
    std::array<double, kMaxCategories> categoryShare{};
    double pairProductMean = 0;
    double pairProductVariance = 0;
    double sumSquareMean = 0;
};

DealNullModel dealNullModel();

} // namespace vexley::analyze
