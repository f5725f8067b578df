#pragma once

// A fixed spread of deals for the benchmarks, so that every run measures the
// same hands: `count` deals from a deck shuffled again for each, by a
// generator seeded with `seed`.

#include "engine/card.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace vexley::bench {

inline std::vector<std::array<Card, kHandSize>> sampleDeals(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::array<Card, kDeckSize> deck{};
    for (Card c = 0; c < kDeckSize; ++c) {
        deck[c] = c;
    }
    std::vector<std::array<Card, kHandSize>> deals;
    for (int i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return deals;
}

} // namespace vexley::bench
