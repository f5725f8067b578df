#pragma once

// The hand analysis: what five cards hold in rank groups, suits, high cards
// and royal, straight-flush, flush and straight draws. The evaluation ranks a
// hand from the made-hand flags; the hold advisor reads the whole record of
// the dealt hand.
//
// The analysis is a value: analyseHand returns a fresh record together with
// the two ordered copies of the hand, and the caller keeps it (the game
// session keeps the dealt hand's analysis until the draw).

#include "engine/card.h"

#include <array>
#include <cstdint>

namespace vexley {

// Rank-group class of a hand, in rising order.
enum class HandType : std::uint8_t {
    NoPair = 0,
    LowPair = 1,  // one pair of Twos to Tens
    HighPair = 2, // one pair of Jacks, Queens, Kings or Aces
    TwoPair = 3,
    ThreeOfAKind = 4,
    FullHouse = 5,
    FourOfAKind = 6,
};

// What the analysis found in one suit. Indices point into bySuit.
struct SuitInfo {
    std::int32_t first = -1;        // bySuit index of the suit's lowest card; -1 when none
    std::int32_t drawStart = -1;    // bySuit index where the royal / straight-flush draw
                                    // begins; only ever set for longSuit
    std::int32_t count = 0;         // cards of this suit
    std::int32_t highCount = 0;     // high cards of this suit
    std::int32_t drawHighCount = 0; // high cards in the chosen three-card straight-flush
                                    // window; only for longSuit
};

struct HandInfoType {
    std::array<SuitInfo, kSuitCount> suits{};
    // byRank indices of a four-card straight draw, ascending; valid only when
    // fourToStraight is set.
    std::array<std::int32_t, 4> straightCards{};
    std::int32_t straightHighCount = 0; // high cards among straightCards
    // byRank index of the first card of the lower rank group (handType >= LowPair).
    std::int32_t firstGroup = 0;
    // byRank index of the first card of the higher group (two pair, full house).
    std::int32_t secondGroup = 0;
    std::int32_t totalHighCount = 0; // high cards in the hand
    std::int32_t longSuit = 0;       // suit with the most cards; the lowest suit on a tie

    bool royalFlush = false;           // A-T-J-Q-K of one suit
    bool straightFlush = false;        // five consecutive ranks of one suit, A-2-3-4-5 included
    bool fourToRoyal = false;          // four cards of a royal flush
    bool threeToRoyal = false;         // three cards of a royal flush
    bool fourToStraightFlush = false;  // four suited cards within a span of 4 (not royal)
    bool threeToStraightFlush = false; // three suited cards within a span of 4 (not royal)
    std::uint8_t drawQuality = 0;      // 0..3, straights that contain the straight-flush draw
    bool flush = false;                // all five of one suit
    bool fourFlush = false;            // exactly four cards of longSuit
    bool straight = false;             // five consecutive ranks, A-2-3-4-5 and A-T-J-Q-K included
    bool fourToStraight = false;       // four cards of a straight
    std::uint8_t straightQuality = 0;  // 3 open-ended, 2 inside or one-way, 0 none
    bool hasAce = false;
    HandType handType = HandType::NoPair;

    // The hand ordered by rank (Ace first, equal ranks in dealt order) and by
    // suit, then rank.
    std::array<CardRef, kHandSize> byRank{};
    std::array<CardRef, kHandSize> bySuit{};
};

// Analyses five cards, given in dealt order (position 0 first).
HandInfoType analyseHand(const std::array<Card, kHandSize>& cards);

// The same, into an existing record. Every field is rewritten except
// straightCards, firstGroup and secondGroup where the flags leave them
// undefined: those keep their contents.
void analyseHand(const std::array<Card, kHandSize>& cards, HandInfoType& info);

} // namespace vexley
