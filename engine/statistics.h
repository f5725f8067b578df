#pragma once

// Session statistics counters: rounds dealt, hands and credits won per
// category, credits bet, for each of the nine games. In memory only. Counts
// and sums stop at the largest 32-bit value rather than wrap.

#include "engine/hand.h"

#include <array>
#include <cstdint>

namespace vexley {

// 270 counters. Layout (g game id 0..8, k category 0..13):
//   roundsDealt[g]             at g
//   handsByCategory[g][k]      at 9 + 14g + k
//   creditsBet[g]              at 135 + g
//   creditsWonByCategory[g][k] at 144 + 14g + k
class Stats {
  public:
    static constexpr int kGames = 9;
    static constexpr int kCategories = 14;
    static constexpr int kSize = 270;

    std::int32_t& roundsDealt(int g) { return values_[g]; }
    std::int32_t roundsDealt(int g) const { return values_[g]; }
    std::int32_t& handsByCategory(int g, int k) { return values_[9 + kCategories * g + k]; }
    std::int32_t handsByCategory(int g, int k) const { return values_[9 + kCategories * g + k]; }
    std::int32_t& creditsBet(int g) { return values_[135 + g]; }
    std::int32_t creditsBet(int g) const { return values_[135 + g]; }
    std::int32_t& creditsWonByCategory(int g, int k) { return values_[144 + kCategories * g + k]; }
    std::int32_t creditsWonByCategory(int g, int k) const {
        return values_[144 + kCategories * g + k];
    }

    // Sums used by the statistics page.
    std::int32_t handsTotal(int g) const; // over all categories of game g
    std::int32_t creditsWon(int g) const; // over all categories of game g
    std::int32_t sessionRounds() const;   // roundsDealt over all games
    std::int32_t sessionCreditsBet() const;
    std::int32_t sessionHands() const;
    std::int32_t sessionCreditsWon() const;

    void reset() { values_.fill(0); }

    const std::array<std::int32_t, kSize>& raw() const { return values_; }

  private:
    std::array<std::int32_t, kSize> values_{};
};

// A round of `game` was dealt.
void countRound(Stats& stats, int game);

// Counts a paid hand of `game`: an active hand adds its bet and one hand of
// its category, and a winning one its win; an inactive hand is not counted.
void countHand(Stats& stats, int game, const Hand& hand);

} // namespace vexley
