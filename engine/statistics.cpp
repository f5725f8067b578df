#include "engine/statistics.h"

#include <algorithm>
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

std::int32_t Stats::handsTotal(int g) const {
    return sum(kCategories, [&](int k) { return handsByCategory(g, k); });
}

std::int32_t Stats::creditsWon(int g) const {
    return sum(kCategories, [&](int k) { return creditsWonByCategory(g, k); });
}

std::int32_t Stats::sessionRounds() const {
    return sum(kGames, [&](int g) { return roundsDealt(g); });
}

std::int32_t Stats::sessionCreditsBet() const {
    return sum(kGames, [&](int g) { return creditsBet(g); });
}

std::int32_t Stats::sessionHands() const {
    return sum(kGames, [&](int g) { return handsTotal(g); });
}

std::int32_t Stats::sessionCreditsWon() const {
    return sum(kGames, [&](int g) { return creditsWon(g); });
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
    if (hand.category > 0) {
        add(stats.creditsWonByCategory(game, hand.category), hand.win);
    }
}

} // namespace vexley
