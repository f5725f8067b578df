#include "ui/game/dialogs/pay_figures_counter.h"

#include "engine/game_rules.h"
#include "strategy/exact_analyzer.h"

#include <memory>

namespace vexley {

PayFiguresCounter::PayFiguresCounter(int gameId, Answer answer, QObject* parent)
    : QObject(parent), gameId_(gameId), answer_(std::move(answer)), worker_([this] { work(); }) {}

PayFiguresCounter::~PayFiguresCounter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    // An answer posted before the join is dropped with this object: Qt
    // removes the events posted to an object that is destroyed.
}

void PayFiguresCounter::count(const PayTable& row) {
    if (const auto known = known_.find(row); known != known_.end()) {
        {
            // A row already counted: nothing older needs counting either.
            const std::lock_guard lock(mutex_);
            waiting_.reset();
        }
        answer_(row, known->second);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        waiting_ = row;
    }
    wake_.notify_one();
}

void PayFiguresCounter::work() {
    // The analyzer's tables are built here, on first use, not on the
    // thread that opens the dialog.
    std::unique_ptr<ExactAnalyzer> analyzer;
    for (;;) {
        PayTable row{};
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
            if (stopping_) {
                return;
            }
            row = *waiting_;
            waiting_.reset();
        }
        if (!analyzer) {
            analyzer = std::make_unique<ExactAnalyzer>(gameRules(gameId_));
        }
        const PayRowFigures figures = payRowFigures(*analyzer, gameId_, row);
        QMetaObject::invokeMethod(
            this,
            [this, row, figures] {
                known_[row] = figures;
                answer_(row, figures);
            },
            Qt::QueuedConnection);
    }
}

} // namespace vexley
