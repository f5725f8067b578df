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
    // session; the rest is filled in by the round.
    virtual void roundFinished(RoundRecord round) = 0;

    virtual void openSessionReport() = 0;

    virtual std::int64_t drillCardCount() const = 0;
    virtual std::vector<DrillCard> drillCards() const = 0;
    virtual void drillAnswered(const DrillAnswer& answer) = 0;
};

} // namespace vexley
