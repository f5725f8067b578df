#pragma once

// What a game screen's round hands to the trainer and asks of it: every
// finished round to record, the session report to open, and the mistake
// drill's cards with the answers given to them. The game screen holds one
// when the trainer is there; without one nothing is recorded.

#include "strategy/mistake_drill.h"
#include "strategy/round_record.h"

#include <cstdint>
#include <vector>

namespace vexley {

class TrainerLink {
  public:
    virtual ~TrainerLink() = default;

    // A round has been drawn and paid. The link stamps the time and the
    // session and keeps the round; the rest is filled in by the round.
    // `serial` numbers the round among all rounds finished, as the settings
    // file counts them beside the bank.
    virtual void roundFinished(RoundRecord round, std::int64_t serial) = 0;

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
