#pragma once

// The advisor's hold for a dealt hand in the form the round needs, and the
// mistake check of the Show Mistakes mode: the player's five hold flags
// against the advised ones, or under Perfect Play against the exact values of
// the holds.
// Holds are five bits, bit k for card position k, as the engine's held flags
// give them.

#include "engine/card.h"
#include "engine/hand_analysis.h"
#include "strategy/round_value.h"
#include "strategy/strategy_tables.h"
#include "ui/game/round/game_view.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace vexley {

struct DealtHandAdvice {
    std::uint8_t heldBits = 0; // bit k set: hold card k
    int strategyRank = 0;      // rank of the chosen row, 1 = best
    QString rowName;           // the row's name in the active strategy table
    double expectedValue = 0;  // credits back per credit bet

    bool holds(int position) const { return ((heldBits >> position) & 1u) != 0; }
};

// Whether game `gameId` has a strategy list to advise from; the games
// without one follow perfect play whichever advisor is chosen.
bool hasStrategyList(int gameId);

// The advice for the analysed dealt hand under the game's active strategy
// list; nothing for a game without one.
std::optional<DealtHandAdvice> adviseDealtHand(const HandInfoType& dealt, int gameId,
                                               bool altPayTable);

// Perfect play's advice: the hold with the highest expected win for the
// round as bet, its value per credit bet.
DealtHandAdvice perfectPlayAdvice(const RoundValuation& value);

// A mistake is any position whose hold differs from the advice; another hold
// of the same strategy row is still a mistake.
inline bool isHoldMistake(std::uint8_t playerHeldBits, const DealtHandAdvice& advice) {
    return (playerHeldBits & 0x1F) != (advice.heldBits & 0x1F);
}

// What the mistake check finds: whether the hold is a mistake and, for one,
// what the mistake panel shows (all but its Error Sound box).
struct HoldVerdict {
    bool mistake = false;
    MistakePanelDisplay panel;
};

// The mistake check of a round. It keeps the advice it last gave, which
// Auto Hold also takes.
class HoldMistakeCheck {
  public:
    // The advice for the analysed dealt hand under the game's active
    // strategy list, or perfect play's from the exact values of the dealt
    // round for a game without one; kept as the last advice.
    const DealtHandAdvice& advise(const HandInfoType& dealt, int gameId, bool altPayTable,
                                  const RoundValuation* exactValues);
    const DealtHandAdvice& lastAdvice() const { return lastAdvice_; }

    // The verdict on the player's holds. With the exact values of the dealt
    // round (Perfect Play) only a hold worth less than the best is a
    // mistake, one that ties it is not; without them any hold other than the
    // last advice is.
    HoldVerdict check(std::uint8_t playerHeldBits, const std::array<Card, kHandSize>& dealtCards,
                      const RoundValuation* exactValues) const;

  private:
    DealtHandAdvice lastAdvice_;
};

} // namespace vexley
