#pragma once

// The exact analyzer: the expected value of every hold of a dealt hand, and
// the return of a whole pay table with perfect play and with the built-in
// advisor, counted over every possible draw (no sampling).
//
// A hold's value is what the round wins on average: each active hand draws
// from its own deck, so the three hands' wins add up and a hold is worth the
// sum over active hands of what the hand wins at its own bet. Values are
// given per coin bet in the round.
//
// Ties between holds of exactly equal value are broken by a fixed rule, in
// this order: the hold that ends in the higher categories more often
// (compared from the royal flush down, draws of different sizes weighed on
// one scale), then the hold that keeps more cards, then the hold whose first
// held position is further left. The first two steps do not depend on the
// order of the cards or the names of the suits, so the whole-table counts do
// not either.
//
// How it counts: for every set of up to four cards, tables hold how many
// five-card hands containing the set end in each category. A hold's draws
// are the hands containing the held cards and none of the discards, which
// inclusion-exclusion over the discards turns into a sum of table rows. A
// whole pay table needs one deal per class of deals that differ only in the
// names of the suits (134,459 classes, weighed by their sizes), valued on
// one number per table row and split over threads. Without tables
// (analyzeHandDirect), the hands containing each subset of the one deal are
// counted rank by rank, those of up to two cards from a few hundred rows
// counted once per game, and the discards taken out the same way.

#include "engine/card.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "strategy/analyzer_tables.h"
#include "strategy/deal_classes.h"
#include "strategy/strategy_tables.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace vexley {

inline constexpr int kHoldCount = 32;
inline constexpr int kRoundHands = 3;

// What a round of a game wins for each final category (the same category in
// every active hand) and the coins it bets. Sums stay exact for up to
// 10,000,000 credits per category.
struct RoundPays {
    int gameId = game::JacksOrBetter; // whose categories `credits` follows
    std::array<std::int64_t, kMaxCategories> credits{};
    std::int64_t coins = 0;
};

// One hand of game `rules` with `bet` coins (1..20) under `row`, paid as
// winFor pays it.
RoundPays handPays(const GameRules& rules, const PayTable& row, int bet);

// A round of three hands with the given bets (0..20 each; 0 = the hand sits
// out): the sum of what each active hand wins.
RoundPays roundPays(const GameRules& rules, const PayTable& row,
                    const std::array<int, kRoundHands>& bets);

// The same for the two played games, which rank hands alike.
RoundPays handPays(const PayTable& row, int bet);
RoundPays roundPays(const PayTable& row, const std::array<int, kRoundHands>& bets);

// One hold of the dealt hand and what its draws give.
struct HoldValue {
    unsigned mask = 0;                   // bit i set: the card at dealt position i is held
    int heldCount = 0;                   // cards held
    std::int64_t draws = 0;              // possible draws: C(47, 5 - heldCount)
    analyzer::CategoryCounts outcomes{}; // draws ending in each category
    std::int64_t totalWin = 0;           // credits won over all the draws
    double expectedValue = 0;            // credits won per coin bet, on average
};

// The 32 holds of a dealt hand, best first.
struct HandValues {
    std::array<HoldValue, kHoldCount> holds{};

    const HoldValue& best() const { return holds[0]; }
    const HoldValue& forMask(unsigned mask) const;
};

// The holds of five different cards, ranked by the rules of pays.gameId,
// counted without prepared tables (about 20 microseconds, bench-analyzer
// BM_HandDirect, after about a millisecond once per game for its small
// rows): for a single question; many questions are faster with
// ExactAnalyzer.
HandValues analyzeHandDirect(const std::array<Card, kHandSize>& dealt, const RoundPays& pays);

// Final-hand counts of one strategy over all 2,598,960 deals. Every deal is
// counted as kDrawScale draws (its C(47, 5 - held) draws each weigh
// kDrawScale / C(47, 5 - held)), so the counts are whole numbers out of
// kTotalFinals.
struct StrategyReturn {
    static constexpr std::int64_t kDeals = 2'598'960;
    static constexpr std::int64_t kTotalFinals = kDeals * analyzer::kDrawScale;

    analyzer::CategoryCounts finals{};
    long double totalWin = 0; // credits won over all kTotalFinals final hands
    std::int64_t coins = 1;

    // The return: credits won per credit bet (1.0 = 100 %).
    double returnRate() const;
};

struct PayTableReturn {
    std::optional<StrategyReturn> optimal;
    std::optional<StrategyReturn> advisor;
};

// Options of a whole-table analysis.
struct PayTableOptions {
    bool optimal = true;                       // play every deal its best hold
    std::optional<StrategyTable> advisorTable; // also play it as the advisor holds it
    // Called now and then with the share done (0..1), always from the
    // calling thread.
    std::function<void(double)> progress;
};

// The analyzer of one game with its tables prepared (about 1.5 MB, built in
// a few milliseconds). Read-only after construction: one analyzer may answer
// from several threads at once. A single hand takes a few microseconds
// (bench-analyzer BM_HandPrepared). It answers for every game that ranks
// hands as its own does (Jacks or Better and Bonus Deluxe alike).
class ExactAnalyzer {
  public:
    explicit ExactAnalyzer(const GameRules& rules, int threads = defaultThreads());
    // The analyzer of the two played games.
    explicit ExactAnalyzer(int threads = defaultThreads());

    // Whether pays of game `gameId` can be asked of this analyzer.
    bool ranksAlike(int gameId) const;

    // The 32 holds of five different cards, as analyzeHandDirect.
    HandValues analyzeHand(const std::array<Card, kHandSize>& dealt, const RoundPays& pays) const;

    // Every deal played under `pays`.
    PayTableReturn analyzePayTable(const RoundPays& pays, const PayTableOptions& options) const;

    // What each of the 32 holds of a deal wins over all its draws, on the
    // common scale of kDrawScale draws per hold (bit i = the i-th card of
    // the deal as given).
    using HoldWins = std::array<std::int64_t, kHoldCount>;
    // Calls `visit` with the index and the hold wins of every deal of
    // `deals` (five different cards each, ascending), from several threads
    // at once; `progress` as in PayTableOptions. Setting `stop` (from any
    // thread) ends the visit within a few hundred deals, the rest unvisited.
    void visitHoldWins(std::span<const analyzer::DealClass> deals, const RoundPays& pays,
                       const std::function<void(std::size_t, const HoldWins&)>& visit,
                       const std::function<void(double)>& progress = {},
                       const std::atomic<bool>* stop = nullptr) const;

    static int defaultThreads();

  private:
    analyzer::SubsetTables tables_;
    int threads_;
};

} // namespace vexley
