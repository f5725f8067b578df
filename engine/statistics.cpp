#include "engine/statistics.h"

namespace vexley {

std::int32_t Stats::handsTotal(int g) const {
    std::int32_t sum = 0;
    for (int k = 0; k < kCategories; ++k) {
        sum += handsByCategory(g, k);
    }
    return sum;
}

std::int32_t Stats::creditsWon(int g) const {
    std::int32_t sum = 0;
    for (int k = 0; k < kCategories; ++k) {
        sum += creditsWonByCategory(g, k);
    }
    return sum;
}

std::int32_t Stats::sessionRounds() const {
    std::int32_t sum = 0;
    for (int g = 0; g < kGames; ++g) {
        sum += roundsDealt(g);
    }
    return sum;
}

std::int32_t Stats::sessionCreditsBet() const {
    std::int32_t sum = 0;
    for (int g = 0; g < kGames; ++g) {
        sum += creditsBet(g);
    }
    return sum;
}

std::int32_t Stats::sessionHands() const {
    std::int32_t sum = 0;
    for (int g = 0; g < kGames; ++g) {
        sum += handsTotal(g);
    }
    return sum;
}

std::int32_t Stats::sessionCreditsWon() const {
    std::int32_t sum = 0;
    for (int g = 0; g < kGames; ++g) {
        sum += creditsWon(g);
    }
    return sum;
}

void countRound(Stats& stats, int game) {
    ++stats.roundsDealt(game);
}

void countHand(Stats& stats, int game, const Hand& hand) {
    if (!hand.active) {
        return;
    }
    stats.creditsBet(game) += hand.bet;
    ++stats.handsByCategory(game, hand.category);
    if (hand.category > 0) {
        stats.creditsWonByCategory(game, hand.category) += hand.win;
    }
}

} // namespace vexley
