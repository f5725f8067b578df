#include "ui/trainer/history_trainer_link.h"

#include "ui/trainer/session_report_dialog.h"

#include <QDateTime>
#include <QMessageBox>

namespace vexley {

HistoryTrainerLink::HistoryTrainerLink(RoundHistory& history, std::int64_t session)
    : history_(history), session_(session) {}

void HistoryTrainerLink::showProblem() {
    const QString problem = history_.takeProblem();
    if (!problem.isEmpty()) {
        QMessageBox::warning(window_, QStringLiteral("Round history"), problem);
    }
}

void HistoryTrainerLink::roundFinished(RoundRecord round) {
    round.playedAtMs = QDateTime::currentMSecsSinceEpoch();
    round.session = session_;
    history_.record(round);
    showProblem();
}

void HistoryTrainerLink::openSessionReport() {
    SessionReportDialog report(history_, session_, window_);
    QObject::connect(&report, &SessionReportDialog::mistakeChosen, &report,
                     [this, &report](const RoundRecord& round) {
                         if (mistakeHandler_) {
                             mistakeHandler_(round, &report);
                         }
                     });
    report.exec();
}

std::int64_t HistoryTrainerLink::drillCardCount() const {
    return history_.drillCardCount();
}

std::vector<DrillCard> HistoryTrainerLink::drillCards() const {
    return history_.drillCards();
}

void HistoryTrainerLink::drillAnswered(const DrillAnswer& answer) {
    history_.saveDrillAnswer(answer);
    showProblem();
}

} // namespace vexley
