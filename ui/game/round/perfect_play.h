#pragma once

// The trainer's side of a round: the exact value of the dealt hand for the
// round as bet (the Perfect Play advisor's hold and the cost of the player's),
// and the finished round as the round history keeps it.

#include "engine/poker_session.h"
#include "strategy/mistake_drill.h"
#include "strategy/round_record.h"
#include "strategy/round_value.h"
#include "ui/game/round/game_view.h"
#include "ui/game/round/hand_analysis_request.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vexley {

// The three hands' bets as the record holds them (0 for a hand that sits out).
RoundBets roundBetsOf(const pokerSession& record);

// The holds of the dealt cards for the round as bet, under the record's pay
// table (a royal's bonus from five coins included).
RoundValuation valueDealtRound(const std::array<Card, kHandSize>& dealt,
                               const pokerSession& record);

// The mistake panel under Perfect Play: the best hold with its and the
// player's expected wins.
MistakePanelDisplay perfectPlayPanel(const std::array<Card, kHandSize>& dealt,
                                     const RoundValuation& value, unsigned heldMask);

PerfectPlayFigures perfectPlayFigures(const std::array<Card, kHandSize>& dealt,
                                      const RoundValuation& value, unsigned heldMask);

// Credits with two decimals, as the panel shows them.
QString formatCredits(double credits);

// The verdict of a drill hold, as the screen shows it.
DrillVerdictDisplay drillVerdictOf(const DrillAnswer& answer);

// The bottom line while drilling: "Drill: 3 left".
QString drillCaption(std::size_t cardsLeft);

// The Hand Analysis of a recorded round: its dealt hand, the player's and
// the advisor's holds and the bets, under its game's pay table.
HandAnalysisRequest handAnalysisOf(const RoundRecord& round);

// The round just drawn and paid, with the dealt cards it started from; the
// time and session are the history's to fill in.
RoundRecord finishedRound(const pokerSession& record, const std::array<Card, kHandSize>& dealt,
                          unsigned advisedMask, const RoundValuation& value, int creditCents);

} // namespace vexley
