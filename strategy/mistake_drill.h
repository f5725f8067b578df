#pragma once

// The mistake drill: dealt hands the player held worse than the best by more
// than a rounding error come back as practice rounds, one at a time, in turn.
// A card leaves the drill once it has been held right twice in a row; a wrong
// hold starts its count again.

#include "strategy/round_record.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace vexley {

inline constexpr int kRightHoldsToRetire = 2;

struct DrillCard {
    std::int64_t roundId = 0; // the recorded round it comes from
    int gameId = 0;
    bool altPayTable = false;
    RoundBets bets{}; // valued as the round was bet (a drill round itself bets nothing)
    std::array<Card, kHandSize> dealt{};
    int rightInARow = 0;
    std::optional<CustomPays> customPays; // the player's table the round was played with

    // The pay row its round was played with.
    PayTable payRow() const { return payRowInForce(gameId, altPayTable, customPays); }

    // A recorded round whose hold was a mistake.
    static DrillCard of(const RoundRecord& record);
};

// How one drill hold came out.
struct DrillAnswer {
    DrillCard card; // with its new count
    unsigned heldMask = 0;
    unsigned bestMask = 0;
    double heldExpected = 0; // credits, for the round as it was bet
    double bestExpected = 0;
    bool right = false;   // worth as much as the best, within a rounding error
    bool retired = false; // held right twice in a row: leaves the drill
};

class MistakeDrill {
  public:
    explicit MistakeDrill(std::vector<DrillCard> cards, const ExactAnalyzer* analyzer = nullptr);

    bool empty() const { return cards_.empty(); }
    std::size_t remaining() const { return cards_.size(); }
    // The card to deal next; the drill must not be empty.
    const DrillCard& current() const { return cards_.front(); }

    // Judges the hold of the current card; the card then goes to the back,
    // or leaves the drill when it has been held right twice in a row.
    DrillAnswer answer(unsigned heldMask);

  private:
    std::deque<DrillCard> cards_;
    const ExactAnalyzer* analyzer_;
};

} // namespace vexley
