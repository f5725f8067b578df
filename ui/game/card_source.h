#pragma once

// Where the round's cards come from: the deal into the three hands, each
// replacement card at the draw, and the stirring of the decks between rounds.
// The game uses the shuffled decks; a test can put chosen cards on the table.

#include "engine/hand.h"
#include "engine/random.h"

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

// The decks of the game, driven by the game's random source (reseeded from
// its clock at every deal).
class DeckCardSource final : public CardSource {
  public:
    DeckCardSource() = default;
    explicit DeckCardSource(RandomSource::Clock clock) : random_(std::move(clock)) {}

    void deal(Hands& hands) override { dealHands(hands, random_); }
    void draw(Hand& hand, int position) override { drawCard(hand, position, random_); }
    void stir(Hands& hands) override { stirDecks(hands, random_); }

  private:
    RandomSource random_;
};

} // namespace vexley
