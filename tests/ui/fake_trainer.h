#pragma once

// A trainer that keeps what a screen hands over and answers with the drill
// cards it is given.

#include "strategy/trainer_link.h"

#include <functional>
#include <vector>

namespace vexley::test {

class FakeTrainer final : public TrainerLink {
  public:
    void roundFinished(RoundRecord round, std::int64_t serial) override {
        rounds.push_back(round);
        serials.push_back(serial);
    }
    void openSessionReport() override {
        ++reports;
        if (duringReport) {
            duringReport();
        }
    }
    std::int64_t drillCardCount() const override { return static_cast<std::int64_t>(drill.size()); }
    std::vector<DrillCard> drillCards() const override { return drill; }
    void drillAnswered(const DrillAnswer& answer) override { answers.push_back(answer); }

    std::vector<RoundRecord> rounds;
    std::vector<std::int64_t> serials;
    int reports = 0;
    std::function<void()> duringReport; // while the report is open
    std::vector<DrillCard> drill;
    std::vector<DrillAnswer> answers;
};

} // namespace vexley::test
