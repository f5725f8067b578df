#include "ui/trainer/history_trainer_link.h"

#include "ui/trainer/session_report_dialog.h"

#include <QDateTime>
#include <QMessageBox>

#include <vector>

namespace vexley {

HistoryTrainerLink::HistoryTrainerLink(QString historyPath, std::int64_t session)
    : historyPath_(std::move(historyPath)), journal_(historyPath_), session_(session) {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    QObject::connect(&retry_, &QTimer::timeout, [this] { storePending(); });
}

HistoryTrainerLink::~HistoryTrainerLink() {
    // One last try, without a word: what the history cannot take now stays
    // in the journal for the next start.
    if (pending_.empty() || !history_) {
        return;
    }
    const std::size_t before = pending_.size();
    while (!pending_.empty() &&
           history_->store(pending_.front().round) != RoundHistory::StoreResult::Locked) {
        pending_.pop_front();
    }
    if (pending_.size() != before) {
        journal_.rewrite({pending_.begin(), pending_.end()});
    }
}

RoundHistory& HistoryTrainerLink::history() const {
    if (!history_) {
        history_.emplace(historyPath_);
        takeJournal();
    }
    return *history_;
}

// The rounds an earlier run left in the journal. Those its bank counts wait
// to be stored (unless the history took them just before that run ended);
// a round beyond the settled count was cut off before its bank was written
// and did not count, so it goes, before any new round can take its number.
void HistoryTrainerLink::takeJournal() const {
    const std::vector<JournalRound> left = journal_.load();
    for (const JournalRound& entry : left) {
        if (entry.serial <= settledRounds_ &&
            !history_->contains(entry.round.session, entry.round.playedAtMs)) {
            pending_.push_back(entry);
        }
    }
    if (pending_.size() != left.size()) {
        journal_.rewrite({pending_.begin(), pending_.end()});
    }
}

void HistoryTrainerLink::tell(const QString& message) const {
    if (messageSink_) {
        messageSink_(message);
    } else {
        QMessageBox::warning(window_, QStringLiteral("Round history"), message);
    }
}

void HistoryTrainerLink::showProblem() {
    RoundHistory& file = history();
    const QString problem = file.takeProblem();
    if (problem.isEmpty()) {
        return;
    }
    // A lock is told once, however many rounds wait for it to end.
    if (file.isLocked()) {
        if (lockTold_) {
            return;
        }
        lockTold_ = true;
    }
    tell(problem);
}

void HistoryTrainerLink::roundFinished(RoundRecord round, std::int64_t serial) {
    history(); // an earlier run's journal is taken in before this round joins it
    round.playedAtMs = QDateTime::currentMSecsSinceEpoch();
    round.session = session_;
    const JournalRound entry{serial, round};
    journal_.append(entry); // if it cannot be written, the round is still kept here
    pending_.push_back(entry);
}

void HistoryTrainerLink::roundsSettled() {
    storePending();
}

void HistoryTrainerLink::storePending() {
    RoundHistory& file = history();
    const std::size_t before = pending_.size();
    bool locked = false;
    while (!pending_.empty()) {
        const RoundHistory::StoreResult result = file.store(pending_.front().round);
        if (result == RoundHistory::StoreResult::Locked) {
            locked = true;
            break;
        }
        // Stored, or refused for good (the problem is shown).
        pending_.pop_front();
        if (result == RoundHistory::StoreResult::Failed) {
            showProblem();
        }
    }
    if (pending_.size() != before) {
        journal_.rewrite({pending_.begin(), pending_.end()});
    }
    if (locked) {
        retry_.start();
    } else {
        retry_.stop();
        lockTold_ = false;
    }
    showProblem();
}

void HistoryTrainerLink::openSessionReport() {
    SessionReportDialog report(history(), session_, window_);
    QObject::connect(&report, &SessionReportDialog::mistakeChosen, &report,
                     [this, &report](const RoundRecord& round) {
                         if (mistakeHandler_) {
                             mistakeHandler_(round, &report);
                         }
                     });
    report.exec();
}

std::int64_t HistoryTrainerLink::drillCardCount() const {
    return history().drillCardCount();
}

std::vector<DrillCard> HistoryTrainerLink::drillCards() const {
    return history().drillCards();
}

void HistoryTrainerLink::drillAnswered(const DrillAnswer& answer) {
    history().saveDrillAnswer(answer);
    showProblem();
}

} // namespace vexley
