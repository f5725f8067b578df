#pragma once

// A hand of the three-hand game with its own 52-card deck, the five held
// flags shared by the three hands, and the deal, draw and stir operations.
//
// Deck invariant: deckCards is always a permutation of 0..51 (every operation
// exchanges two entries). Entries 0 .. remaining-1 are the cards still
// available; entries remaining .. 51 are the cards taken this round, the most
// recent one at index `remaining`.

#include "engine/card.h"
#include "engine/random.h"

#include <array>
#include <cstdint>

namespace vexley {

inline constexpr int kHandCount = 3;

// One of a hand's five card positions.
struct CardSlot {
    Card card = 0;
};

// One hand. Which controls show it is the screen's business (by hand index).
struct Hand {
    std::int32_t remaining = kDeckSize; // undealt cards in deckCards
    std::array<CardSlot, kHandSize> slots{};
    std::array<Card, kDeckSize> deckCards{};
    std::int32_t bet = 0;      // coins bet on this hand this round, 0..20
    std::int32_t category = 0; // pay category of the final hand; 0 = no win
    std::int32_t win = 0;      // credits this hand won this round
    bool active = false;       // the hand takes part in the round (it has a bet)

    std::array<Card, kHandSize> cards() const {
        std::array<Card, kHandSize> result{};
        for (int j = 0; j < kHandSize; ++j) {
            result[j] = slots[j].card;
        }
        return result;
    }
};

using Hands = std::array<Hand, kHandCount>;

// The five held flags, one per card position, shared by the three hands.
class HeldFlags {
  public:
    constexpr bool isHeld(int position) const { return ((bits_ >> position) & 1u) != 0; }
    constexpr void setHeld(int position, bool held) {
        if (held) {
            bits_ = static_cast<std::uint8_t>(bits_ | (1u << position));
        } else {
            bits_ = static_cast<std::uint8_t>(bits_ & ~(1u << position));
        }
    }
    constexpr void toggleHeld(int position) { setHeld(position, !isHeld(position)); }
    constexpr void clear() { bits_ = 0; }
    constexpr void holdAll() { bits_ = kAll; }
    // Bit k is position k.
    constexpr std::uint8_t bits() const { return bits_; }
    static constexpr HeldFlags fromBits(std::uint8_t bits) {
        HeldFlags flags;
        flags.bits_ = static_cast<std::uint8_t>(bits & kAll);
        return flags;
    }
    friend constexpr bool operator==(HeldFlags, HeldFlags) = default;

  private:
    static constexpr std::uint8_t kAll = 0x1F;
    std::uint8_t bits_ = 0;
};

// deckCards[i] = i; the first deal sets `remaining`.
void initHand(Hand& hand);

// Takes a random available card of the hand's deck into slots[slot].card: it
// moves to the first index of the taken part and the last available card
// fills its place. Needs remaining > 0.
void drawCard(Hand& hand, int slot, RandomSource& random);

// Makes every card of hand 0's deck available again (keeping the deck's
// order), starts a deal of the random source, draws five cards into hand 0
// and copies them into hands 1 and 2.
void dealHands(Hands& hands, RandomSource& random);

// Copies the source's five cards into the target and removes them from the
// target's deck (which becomes all available first).
void copyDealtCards(Hand& target, const Hand& source);

// Every active hand, in order, draws a card into each non-held position, left
// to right, from its own deck.
void drawReplacements(Hands& hands, const HeldFlags& held, RandomSource& random);

// Exchanges two random entries (all 52 take part) in each deck.
void stirDecks(Hands& hands, RandomSource& random);

} // namespace vexley
