#pragma once

// The game screen's derived strategy lists: read from the cache and checked
// (cachedOrDerivedStrategy), or derived when the cache has no sound list,
// on a thread of their own, so the check and the derivation never hold up
// the round. One list is kept, the one last asked for; asking for another
// pay row stops the work on the old one. Destroying the object stops the
// work and waits for its thread (a fraction of a second).

#include "ui/game/round/strategy_lists.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace vexley {

class BackgroundStrategyLists final : public StrategyLists {
  public:
    BackgroundStrategyLists() = default;
    ~BackgroundStrategyLists() override;
    BackgroundStrategyLists(const BackgroundStrategyLists&) = delete;
    BackgroundStrategyLists& operator=(const BackgroundStrategyLists&) = delete;

    std::shared_ptr<const DerivedStrategy> list(const GameRules& rules,
                                                const PayTable& pays) override;

  private:
    void stopWorker();

    int gameId_ = -1; // the list asked for last
    PayTable pays_{};
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;                             // guards ready_
    std::shared_ptr<const DerivedStrategy> ready_; // that list, once worked out
};

} // namespace vexley
