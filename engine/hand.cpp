#include "engine/hand.h"

#include <utility>

namespace vexley {

void initHand(Hand& hand) {
    for (Card c = 0; c < kDeckSize; ++c) {
        hand.deckCards[c] = c;
    }
}

void drawCard(Hand& hand, int slot, RandomSource& random) {
    if (hand.remaining <= 0) {
        return; // an exhausted deck has nothing to give (a round never gets here)
    }
    const std::int32_t i = random.randomBelow(hand.remaining);
    const Card taken = hand.deckCards[i];
    hand.slots[slot].card = taken;
    --hand.remaining;
    hand.deckCards[i] = hand.deckCards[hand.remaining];
    hand.deckCards[hand.remaining] = taken;
}

void dealHands(Hands& hands, RandomSource& random) {
    Hand& dealer = hands[0];
    dealer.remaining = kDeckSize;
    random.beginDeal();
    for (int j = 0; j < kHandSize; ++j) {
        drawCard(dealer, j, random);
    }
    copyDealtCards(hands[1], dealer);
    copyDealtCards(hands[2], dealer);
}

void copyDealtCards(Hand& target, const Hand& source) {
    target.remaining = kDeckSize;
    for (int j = 0; j < kHandSize; ++j) {
        const Card c = source.slots[j].card;
        target.slots[j].card = c;
        int k = 0;
        while (k < target.remaining && target.deckCards[k] != c) {
            ++k;
        }
        // The deck is a permutation and five dealt cards differ, so c is
        // always among the available cards. Should a source ever repeat a
        // card, the repeat is not removed a second time: the deck stays a
        // permutation.
        if (k == target.remaining) {
            continue;
        }
        --target.remaining;
        target.deckCards[k] = target.deckCards[target.remaining];
        target.deckCards[target.remaining] = c;
    }
}

void drawReplacements(Hands& hands, const HeldFlags& held, RandomSource& random) {
    for (Hand& hand : hands) {
        if (!hand.active) {
            continue;
        }
        for (int j = 0; j < kHandSize; ++j) {
            if (!held.isHeld(j)) {
                drawCard(hand, j, random);
            }
        }
    }
}

void stirDecks(Hands& hands, RandomSource& random) {
    for (Hand& hand : hands) {
        const std::int32_t a = random.randomBelow(kDeckSize);
        const std::int32_t b = random.randomBelow(kDeckSize);
        std::swap(hand.deckCards[b], hand.deckCards[a]);
    }
}

} // namespace vexley
