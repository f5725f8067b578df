#include "ui/game/dialogs/derived_list_job.h"

#include "strategy/derived_strategy_cache.h"

#include <QMetaObject>

namespace vexley {

DerivedListJob::DerivedListJob(const GameRules& rules, const PayTable& row, Progress progress,
                               Done done, QObject* parent)
    : QObject(parent), progress_(std::move(progress)), done_(std::move(done)) {
    // The worker posts to this object's thread. The object outlives the
    // worker (the destructor joins it first), and posts still queued when
    // it goes are dropped with it.
    worker_ = std::thread([this, &rules, row] {
        int lastPercent = -1;
        const auto report = [&](double share) {
            const int percent = static_cast<int>(share * 100.0);
            if (percent == lastPercent) {
                return;
            }
            lastPercent = percent;
            QMetaObject::invokeMethod(
                this,
                [this, share] {
                    if (progress_) {
                        progress_(share);
                    }
                },
                Qt::QueuedConnection);
        };
        DerivedStrategy list = cachedOrDerivedStrategy(rules, row, report, &stop_);
        if (list.rows.empty()) {
            return; // stopped
        }
        QMetaObject::invokeMethod(
            this,
            [this, list = std::move(list)] {
                finished_ = true;
                if (done_) {
                    done_(list);
                }
            },
            Qt::QueuedConnection);
    });
}

DerivedListJob::~DerivedListJob() {
    stop_ = true;
    worker_.join();
}

} // namespace vexley
