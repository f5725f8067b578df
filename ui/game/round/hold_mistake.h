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
#include "strategy/strategy_derivation.h"
#include "strategy/strategy_tables.h"
#include "ui/game/round/game_view.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace vexley {

struct DealtHandAdvice {
    std::uint8_t heldBits = 0; // bit k set: hold card k
    int strategyRank = 0;      // rank of the chosen row, 1 = best
    QString rowName;           // the row's name in the active strategy table
    double expectedValue = 0;  // credits back per credit bet

    bool holds(int position) const { return ((heldBits >> position) & 1u) != 0; }
};

// Whether game `gameId` has a hand-made strategy list for its two named
// tables; the other games, and a player's own table, follow a derived list.
bool hasHandMadeList(int gameId);

// The strategy list the "Strategy Table" advisor follows in a round: the
// game's hand-made list of its named table, else the list derived for the
// pay row in force once it is ready; with neither, perfect play advises.
struct AdvisorList {
    int gameId = 0;
    bool altPayTable = false; // the named table of the hand-made list
    bool handMade = false;
    std::shared_ptr<const DerivedStrategy> derived;

    bool exists() const { return handMade || derived != nullptr; }
};

// The list's advice for the analysed dealt hand (cards `dealtCards`);
// nothing when the round has no list.
std::optional<DealtHandAdvice> listAdvice(const HandInfoType& dealt,
                                          const std::array<Card, kHandSize>& dealtCards,
                                          const AdvisorList& list);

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
    // The advice for the analysed dealt hand under the round's strategy
    // list, or without one perfect play's from the exact values of the
    // dealt round; kept as the last advice.
    const DealtHandAdvice& advise(const HandInfoType& dealt,
                                  const std::array<Card, kHandSize>& dealtCards,
                                  const AdvisorList& list, const RoundValuation* exactValues);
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
