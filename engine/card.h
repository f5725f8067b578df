#pragma once

// The card model shared by the engine and the strategy layer. Header-only so
// that the hand analysis can use it without linking the engine.

#include <array>
#include <cstdint>

namespace vexley {

// A card code 0..51. The rank is code mod 13 (0 Ace, 1 Two .. 9 Ten, 10 Jack,
// 11 Queen, 12 King) and the suit is code mod 4 (0 Hearts, 1 Diamonds,
// 2 Clubs, 3 Spades). Since 13 and 4 are coprime every rank-suit pair occurs
// exactly once among the 52 codes.
using Card = std::int32_t;

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 5;
inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;

namespace rank {
inline constexpr int Ace = 0;
inline constexpr int Two = 1;
inline constexpr int Three = 2;
inline constexpr int Four = 3;
inline constexpr int Five = 4;
inline constexpr int Six = 5;
inline constexpr int Seven = 6;
inline constexpr int Eight = 7;
inline constexpr int Nine = 8;
inline constexpr int Ten = 9;
inline constexpr int Jack = 10;
inline constexpr int Queen = 11;
inline constexpr int King = 12;
} // namespace rank

namespace suit {
inline constexpr int Hearts = 0;
inline constexpr int Diamonds = 1;
inline constexpr int Clubs = 2;
inline constexpr int Spades = 3;
} // namespace suit

constexpr int rankOf(Card card) {
    return card % kRankCount;
}
constexpr int suitOf(Card card) {
    return card % kSuitCount;
}

// Jack, Queen, King and Ace count as high cards (the Ace has the lowest index).
constexpr bool isHighRank(int rankIndex) {
    return rankIndex == rank::Ace || rankIndex > rank::Ten;
}
constexpr bool isHighCard(Card card) {
    return isHighRank(rankOf(card));
}

// The code of a rank and a suit: 40 is 1 mod 13 and 0 mod 4, 13 is 0 mod 13
// and 1 mod 4.
constexpr Card makeCard(int rankIndex, int suitIndex) {
    return (40 * rankIndex + 13 * suitIndex) % kDeckSize;
}

constexpr bool isValidCard(Card card) {
    return card >= 0 && card < kDeckSize;
}

// One card of an ordered copy of a hand: its rank, suit and place (0..4) in
// the dealt hand.
struct CardRef {
    std::int32_t rank = 0;
    std::int32_t suit = 0;
    std::int32_t position = 0;

    friend constexpr bool operator==(const CardRef&, const CardRef&) = default;
};

// Rank and suit of every card code, position 0.
inline constexpr std::array<CardRef, kDeckSize> cardTable = [] {
    std::array<CardRef, kDeckSize> table{};
    for (Card c = 0; c < kDeckSize; ++c) {
        table[c] = CardRef{rankOf(c), suitOf(c), 0};
    }
    return table;
}();

} // namespace vexley
