#include "ui/game/round/background_strategy_lists.h"

#include "strategy/derived_strategy_cache.h"

#include <sys/resource.h>
#include <unistd.h>

namespace vexley {

namespace {
constexpr int kWorkerNiceness = 10;
} // namespace

BackgroundStrategyLists::~BackgroundStrategyLists() {
    stopWorker();
}

void BackgroundStrategyLists::stopWorker() {
    if (worker_.joinable()) {
        stop_ = true;
        worker_.join();
    }
    stop_ = false;
}

std::shared_ptr<const DerivedStrategy> BackgroundStrategyLists::list(const GameRules& rules,
                                                                     const PayTable& pays) {
    if (rules.id == gameId_ && pays == pays_) {
        const std::lock_guard lock(mutex_);
        return ready_;
    }
    // Another pay row: the old work stops and this row's starts.
    stopWorker();
    {
        const std::lock_guard lock(mutex_);
        ready_.reset();
    }
    gameId_ = rules.id;
    pays_ = pays;
    worker_ = std::thread([this, id = rules.id, pays] {
        // Below the round in priority, so the cards and sounds keep their
        // pace while a list is derived; the analyzer's threads inherit it.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNiceness);
        DerivedStrategy derived = cachedOrDerivedStrategy(gameRules(id), pays, {}, &stop_);
        if (derived.rows.empty()) {
            return; // stopped
        }
        const std::lock_guard lock(mutex_);
        ready_ = std::make_shared<const DerivedStrategy>(std::move(derived));
    });
    return nullptr;
}

} // namespace vexley
