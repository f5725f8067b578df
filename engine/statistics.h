#pragma once

// Session statistics counters: rounds dealt, hands and credits won per
// category, credits bet, for each game. In memory only. A game's counters are
// made when it is first counted, so the counters fit every game of the
// registry however many there are; a game never counted reads zero. Counts
// and sums stop at the largest 32-bit value rather than wrap.

#include "engine/game_definition.h"
#include "engine/hand.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexley {

class Stats {
  public:
    // Categories per game: the pay-table width.
    static constexpr int kCategories = kPayTableSize;

    std::int32_t& roundsDealt(int g) { return counters(g).rounds; }
    std::int32_t roundsDealt(int g) const { return read(g).rounds; }
    std::int32_t& handsByCategory(int g, int k) { return counters(g).hands.at(slot(k)); }
    std::int32_t handsByCategory(int g, int k) const { return read(g).hands.at(slot(k)); }
    std::int32_t& creditsBet(int g) { return counters(g).bet; }
    std::int32_t creditsBet(int g) const { return read(g).bet; }
    std::int32_t& creditsWonByCategory(int g, int k) { return counters(g).won.at(slot(k)); }
    std::int32_t creditsWonByCategory(int g, int k) const { return read(g).won.at(slot(k)); }

    // Sums used by the statistics page.
    std::int32_t handsTotal(int g) const; // over all categories of game g
    std::int32_t creditsWon(int g) const; // over all categories of game g
    std::int32_t sessionRounds() const;   // roundsDealt over all games
    std::int32_t sessionCreditsBet() const;
    std::int32_t sessionHands() const;
    std::int32_t sessionCreditsWon() const;

    void reset() { games_.clear(); }

    // Equal when every counter of every game is: a game never counted
    // equals one counted to zero.
    friend bool operator==(const Stats& a, const Stats& b);

  private:
    struct GameCounters {
        std::int32_t rounds = 0;
        std::array<std::int32_t, kCategories> hands{};
        std::int32_t bet = 0;
        std::array<std::int32_t, kCategories> won{};

        friend bool operator==(const GameCounters&, const GameCounters&) = default;
    };

    static std::size_t slot(int k) { return static_cast<std::size_t>(k); }
    // Game g's counters, made on first use; g must not be negative.
    GameCounters& counters(int g);
    // Game g's counters, or zeros for a game never counted.
    const GameCounters& read(int g) const;

    std::vector<GameCounters> games_;
};

// A round of `game` was dealt.
void countRound(Stats& stats, int game);

// Counts a paid hand of `game`: an active hand adds its bet and one hand of
// its category, and a winning one its win; an inactive hand is not counted.
void countHand(Stats& stats, int game, const Hand& hand);

} // namespace vexley
