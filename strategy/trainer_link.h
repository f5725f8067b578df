#pragma once

// What a game screen's round hands to the trainer and asks of it: every
// finished round to record, the session report to open, and the mistake
// drill's cards with the answers given to them. The game screen holds one
// when the trainer is there; without one nothing is recorded.

#include "strategy/mistake_drill.h"
#include "strategy/round_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexley {

// The bank around a finished round, as the settings file records it with
// the round.
struct RoundSettlement {
    std::int64_t serial = 0;     // the round's number among all rounds finished
    std::int64_t bankBefore = 0; // the bank of record before the round's bet
    std::int64_t bankAfter = 0;  // and after its win
    // The seal of the round settled before it, as the settings file holds
    // it ("" when it holds none).
    std::string sealBefore;
};

class TrainerLink {
  public:
    virtual ~TrainerLink() = default;

    // A round has been drawn and paid. The link stamps the time and the
    // session and keeps the round; the rest is filled in by the round.
    // Answers the round's seal, which the settings file records with the
    // bank so that the round can be told from any other at the next start
    // ("" when the link keeps nothing to tell it by).
    virtual std::string roundFinished(RoundRecord round, const RoundSettlement& settlement) = 0;

    // The bank after the rounds handed over so far has been written: they
    // may go into the history now. A round kept but never settled (the
    // program killed in between) did not count and is dropped at the next
    // start.
    virtual void roundsSettled() {}

    virtual void openSessionReport() = 0;

    virtual std::int64_t drillCardCount() const = 0;
    virtual std::vector<DrillCard> drillCards() const = 0;
    virtual void drillAnswered(const DrillAnswer& answer) = 0;
};

} // namespace vexley
