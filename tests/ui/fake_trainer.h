#pragma once

// A trainer that keeps what a screen hands over and answers with the drill
// cards it is given.

#include "strategy/trainer_link.h"

#include <functional>
#include <string>
#include <vector>

namespace vexley::test {

class FakeTrainer final : public TrainerLink {
  public:
    std::string roundFinished(RoundRecord round, const RoundSettlement& settlement) override {
        rounds.push_back(round);
        serials.push_back(settlement.serial);
        settlements.push_back(settlement);
        return seal;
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
    std::vector<RoundSettlement> settlements;
    std::string seal; // what roundFinished answers
    int reports = 0;
    std::function<void()> duringReport; // while the report is open
    std::vector<DrillCard> drill;
    std::vector<DrillAnswer> answers;
};

} // namespace vexley::test
