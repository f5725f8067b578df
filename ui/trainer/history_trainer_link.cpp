#include "ui/trainer/history_trainer_link.h"

#include "ui/trainer/session_report_dialog.h"

#include <QDateTime>
#include <QMessageBox>

namespace vexley {

HistoryTrainerLink::HistoryTrainerLink(QString historyPath, std::int64_t session)
    : historyPath_(std::move(historyPath)), session_(session) {}

RoundHistory& HistoryTrainerLink::history() const {
    if (!history_) {
        history_.emplace(historyPath_);
    }
    return *history_;
}

void HistoryTrainerLink::showProblem() {
    const QString problem = history().takeProblem();
    if (!problem.isEmpty()) {
        QMessageBox::warning(window_, QStringLiteral("Round history"), problem);
    }
}

void HistoryTrainerLink::roundFinished(RoundRecord round) {
    round.playedAtMs = QDateTime::currentMSecsSinceEpoch();
    round.session = session_;
    history().record(round);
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
