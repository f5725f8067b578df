#pragma once

// A plain, step-by-step hand analysis kept beside the tests: every step in
// the order the game defines it, with no shortcut. The fast analysis must
// agree with it on every hand.

#include "engine/hand_analysis.h"

#include <array>

namespace vexley::test {

// Fills `info` (all fields the game resets, the flags, the rank groups, the
// draws and both ordered copies) from five cards in dealt order.
void referenceAnalyseHand(const std::array<Card, kHandSize>& cards, HandInfoType& info);

} // namespace vexley::test
