#pragma once

// Where the round's cards come from: the deal into the three hands, each
// replacement card at the draw, and the stirring of the decks between rounds.
// The game uses the shuffled decks; a test can put chosen cards on the table.

#include "engine/game_random.h"
#include "engine/hand.h"
#include "engine/random.h"

#include <memory>

namespace vexley {

class CardSource {
  public:
    virtual ~CardSource() = default;
    // Five cards into hand 0, the same five into hands 1 and 2.
    virtual void deal(Hands& hands) = 0;
    // One replacement card into hand.slots[position] from the hand's deck.
    virtual void draw(Hand& hand, int position) = 0;
    // Exchanges entries of every deck between rounds.
    virtual void stir(Hands& hands) = 0;
};

// The decks of the game, shuffled by a random source. The game hands every
// screen the one source it seeds from the system's entropy when it starts, so
// opening a screen never starts the numbers over.
class DeckCardSource final : public CardSource {
  public:
    // A source of its own, seeded from the system's entropy.
    DeckCardSource() : owned_(std::make_unique<GameRandom>()), random_(*owned_) {}
    // Shares `random`, which must outlive it.
    explicit DeckCardSource(RandomSource& random) : random_(random) {}

    void deal(Hands& hands) override { dealHands(hands, random_); }
    void draw(Hand& hand, int position) override { drawCard(hand, position, random_); }
    void stir(Hands& hands) override { stirDecks(hands, random_); }

  private:
    std::unique_ptr<RandomSource> owned_;
    RandomSource& random_;
};

} // namespace vexley
