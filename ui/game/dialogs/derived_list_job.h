#pragma once

// A derived strategy list worked out off the user-interface thread: from the
// cache at once when it has the list, else derived (a few seconds) with
// progress. The callbacks run on the user-interface thread. Destroying the
// job stops the derivation and waits for its thread (a fraction of a second).
//
//     DerivedListJob job(rules, row,
//                        [](double share) { /* progress 0..1 */ },
//                        [](const DerivedStrategy& list) { /* done */ });

#include "engine/game_rules.h"
#include "strategy/strategy_derivation.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace vexley {

class DerivedListJob : public QObject {
    Q_OBJECT

  public:
    using Progress = std::function<void(double)>;
    using Done = std::function<void(const DerivedStrategy&)>;

    DerivedListJob(const GameRules& rules, const PayTable& row, Progress progress, Done done,
                   QObject* parent = nullptr);
    ~DerivedListJob() override;

    bool finished() const { return finished_; }

  private:
    Progress progress_;
    Done done_;
    bool finished_ = false;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

} // namespace vexley
