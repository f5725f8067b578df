#pragma once

// A card source for tests: deals and draws chosen cards while it has some,
// then the shuffled decks. Chosen cards are taken out of the decks as they are
// placed, so a later shuffled draw can never repeat a card on the table, just
// as the game's own decks never do.

#include "engine/game_random.h"
#include "ui/game/round/card_source.h"

#include <array>
#include <cstdint>
#include <deque>
#include <utility>

namespace vexley {

class ChosenCards final : public CardSource {
  public:
    // The shuffled decks start from a fixed seed, so a test's rounds repeat;
    // `clock` is the reading each deal mixes in.
    explicit ChosenCards(GameRandom::NanoClock clock = [] { return std::int64_t{0}; })
        : random_(GameRandom::Seed{18, 2, 1, 52}, std::move(clock)) {}

    void deal(Hands& hands) override {
        decks_.deal(hands);
        if (deals.empty()) {
            return;
        }
        Hand chosen;
        for (int k = 0; k < kHandSize; ++k) {
            chosen.slots[k].card = deals.front()[static_cast<std::size_t>(k)];
        }
        if (deals.size() > 1 || !repeatLastDeal) {
            deals.pop_front();
        }
        for (Hand& hand : hands) {
            copyDealtCards(hand, chosen);
        }
    }

    void draw(Hand& hand, int position) override {
        if (draws.empty()) {
            decks_.draw(hand, position);
            return;
        }
        const Card c = draws.front();
        draws.pop_front();
        hand.slots[position].card = c;
        // Move the card from the available part of the deck to the taken part.
        for (int k = 0; k < hand.remaining; ++k) {
            if (hand.deckCards[k] == c) {
                --hand.remaining;
                std::swap(hand.deckCards[k], hand.deckCards[hand.remaining]);
                break;
            }
        }
    }

    void stir(Hands& hands) override {
        ++stirs;
        decks_.stir(hands);
    }

    std::deque<std::array<Card, kHandSize>> deals;
    std::deque<Card> draws;
    bool repeatLastDeal = false; // the last chosen deal is dealt in every later round
    int stirs = 0;

  private:
    GameRandom random_;
    DeckCardSource decks_{random_};
};

} // namespace vexley
