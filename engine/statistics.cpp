/*
 * Keeps one set of counters per game in a vector indexed by game number, and totals them per game
 * and per session. The mutable accessors go through counters(), which may enlarge the vector; the
 * const ones go through read(), which leaves it alone. countRound and countHand add through add(),
 * which holds a counter at its largest value.
 */
#include "engine/statistics.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace vexley {

namespace {

// The counters are 32-bit: a count or a sum that would pass the largest
// value stays at it instead of wrapping below zero.
std::int32_t clamped(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

void add(std::int32_t& counter, std::int32_t amount) {
    // Widened before adding: 2147483647 + 1 reaches clamped() as 2147483648 and is stored as
    // 2147483647.
    counter = clamped(std::int64_t{counter} + amount);
}

template <typename Term> std::int32_t sum(int count, Term term) {
    std::int64_t total = 0;
    for (int i = 0; i < count; ++i) {
        total += term(i);
    }
    return clamped(total);
}

} // namespace

Stats::GameCounters& Stats::counters(int g) {
    assert(g >= 0);
    const std::size_t index = static_cast<std::size_t>(g);
    if (index >= games_.size()) {
        // Growing can move the elements, so a reference from an earlier call must not be kept
        // across a call for a higher game.
        games_.resize(index + 1);
    }
    return games_[index];
}

const Stats::GameCounters& Stats::read(int g) const {
    static const GameCounters none;
    const std::size_t index = static_cast<std::size_t>(g);
    return g >= 0 && index < games_.size() ? games_[index] : none;
}

bool operator==(const Stats& a, const Stats& b) {
    // The vectors may differ in length; read() supplies zeros past the end of the shorter one.
    const std::size_t games = std::max(a.games_.size(), b.games_.size());
    for (std::size_t g = 0; g < games; ++g) {
        if (!(a.read(static_cast<int>(g)) == b.read(static_cast<int>(g)))) {
            return false;
        }
    }
    return true;
}

std::int32_t Stats::handsTotal(int g) const {
    return sum(kCategories, [&](int k) { return handsByCategory(g, k); });
}

std::int32_t Stats::creditsWon(int g) const {
    return sum(kCategories, [&](int k) { return creditsWonByCategory(g, k); });
}

std::int32_t Stats::sessionRounds() const {
    return sum(static_cast<int>(games_.size()), [&](int g) { return roundsDealt(g); });
}

std::int32_t Stats::sessionCreditsBet() const {
    return sum(static_cast<int>(games_.size()), [&](int g) { return creditsBet(g); });
}

std::int32_t Stats::sessionHands() const {
    // Each game's total is already clamped, and sum() clamps the session's again.
    return sum(static_cast<int>(games_.size()), [&](int g) { return handsTotal(g); });
}

std::int32_t Stats::sessionCreditsWon() const {
    return sum(static_cast<int>(games_.size()), [&](int g) { return creditsWon(g); });
}

void countRound(Stats& stats, int game) {
    add(stats.roundsDealt(game), 1);
}

void countHand(Stats& stats, int game, const Hand& hand) {
    if (!hand.active) {
        return;
    }
    add(stats.creditsBet(game), hand.bet);
    add(stats.handsByCategory(game, hand.category), 1);
    // Category 0 still adds its bet and one hand above, but no credits won.
    if (hand.category > 0) {
        add(stats.creditsWonByCategory(game, hand.category), hand.win);
    }
}

} // namespace vexley
