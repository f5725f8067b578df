#pragma once

// Where the round finds the derived strategy list its "Strategy Table"
// advisor follows, for a game without a hand-made list or a player's own pay
// table. A list takes seconds to derive the first time, so it is worked out
// beside the round: a deal never waits for it, and until it is ready the
// advisor follows perfect play.

#include "engine/game_rules.h"
#include "strategy/strategy_derivation.h"

#include <memory>

namespace vexley {

class StrategyLists {
  public:
    virtual ~StrategyLists() = default;

    // The list of the game's pay row when it is ready. Otherwise nothing,
    // and the list starts being worked out (once) so that a later call has
    // it.
    virtual std::shared_ptr<const DerivedStrategy> list(const GameRules& rules,
                                                        const PayTable& pays) = 0;
};

} // namespace vexley
