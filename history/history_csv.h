#pragma once

// The rounds as comma-separated values, one line per round (without the line
// end): what the study tool prints and the session report saves.

#include "strategy/round_record.h"

#include <string>

namespace vexley {

// The header line naming the columns.
std::string roundCsvHeader();

// One round: its number, the time it was played (UTC, ISO 8601), the
// session, the game and the name of its pay row (the named table's, the
// player's name for their own table or its pays; quoted when it holds a
// comma or a quote), the bets, the credit value in dollars, the
// dealt cards, the held, advised and best holds as five 0/1 digits in dealt
// order, the expected wins of the player's and the best hold, their
// difference, the variance, each hand's final cards (empty when it sat out)
// and the win.
std::string roundCsvLine(const RoundRecord& round);

} // namespace vexley
