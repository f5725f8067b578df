#include "ui/trainer/history_trainer_link.h"

#include "ui/trainer/session_report_dialog.h"

#include <QDateTime>
#include <QMessageBox>

#include <map>
#include <set>
#include <utility>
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
    while (!pending_.empty()) {
        const RoundHistory::StoreResult result = history_->store(pending_.front().round);
        if (result == RoundHistory::StoreResult::Locked ||
            result == RoundHistory::StoreResult::NoRoom) {
            break;
        }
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

// The rounds an earlier run left in the journal. Those on the chain of seals
// that ends at the seal the settings file recorded with the bank wait to be
// stored (unless the history took them just before that run ended). The
// rounds that follow on from that seal were cut off before their bank was
// written and did not count: they go, as a round that never happened. Every
// other line (damaged, edited, of another chain) is set aside, never stored,
// and told once. A file that is not a plain file is not read.
void HistoryTrainerLink::takeJournal() const {
    const RoundJournal::Contents contents = journal_.load();
    if (!contents.problem.empty()) {
        journalProblem_ = QStringLiteral("The rounds waiting for the history in %1 were not read: "
                                         "%2.")
                              .arg(journal_.path(), QString::fromStdString(contents.problem));
        return;
    }
    const std::vector<JournalLine>& lines = contents.lines;
    enum class Fate { SetAside, Counts, CutOff };
    std::vector<Fate> fate(lines.size(), Fate::SetAside);
    std::map<std::string, std::size_t> bySeal;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].read && lines[i].read->sealed()) {
            bySeal.emplace(lines[i].read->seal, i);
        }
    }
    // Back from the settings file's seal, round by round.
    for (std::string seal = settledSeal_; !seal.empty();) {
        const auto at = bySeal.find(seal);
        if (at == bySeal.end() || fate[at->second] != Fate::SetAside) {
            break;
        }
        fate[at->second] = Fate::Counts;
        seal = lines[at->second].read->settled.sealBefore;
    }
    // On from it: rounds whose bank was never written.
    std::set<std::string> cutOff{settledSeal_};
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::optional<JournalRound>& read = lines[i].read;
            if (read && read->sealed() && fate[i] == Fate::SetAside &&
                cutOff.contains(read->settled.sealBefore)) {
                fate[i] = Fate::CutOff;
                cutOff.insert(read->seal);
                grew = true;
            }
        }
    }
    // Lines of the older form, written before the settings file kept a
    // seal, count by their number as they did then.
    if (settledSeal_.empty()) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::optional<JournalRound>& read = lines[i].read;
            if (read && !read->sealed()) {
                fate[i] = read->settled.serial <= settledRounds_ ? Fate::Counts : Fate::CutOff;
            }
        }
    }
    std::vector<std::string> aside;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (fate[i] == Fate::SetAside) {
            aside.push_back(lines[i].text);
        } else if (fate[i] == Fate::Counts &&
                   !history_->contains(lines[i].read->round.session,
                                       lines[i].read->round.playedAtMs)) {
            pending_.push_back(*lines[i].read);
        }
    }
    if (!aside.empty()) {
        const bool kept = journal_.setAside(aside);
        journalProblem_ =
            (aside.size() == 1
                 ? QStringLiteral("A round waiting for the history did not fit the bank the "
                                  "settings file recorded, or was damaged, and was not stored")
                 : QStringLiteral("%1 rounds waiting for the history did not fit the bank the "
                                  "settings file recorded, or were damaged, and were not stored")
                       .arg(aside.size())) +
            (kept ? QStringLiteral("; set aside in %1.").arg(journal_.asidePath())
                  : QStringLiteral("."));
        if (!kept) {
            return; // the lines stay in the journal rather than be lost
        }
    }
    if (pending_.size() != lines.size()) {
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

bool HistoryTrainerLink::tellWait(const QString& problem) {
    if (problem == waitTold_) {
        return false;
    }
    waitTold_ = problem;
    return true;
}

void HistoryTrainerLink::showProblem() {
    RoundHistory& file = history();
    if (!journalProblem_.isEmpty()) {
        tell(std::exchange(journalProblem_, QString()));
    }
    const QString problem = file.takeProblem();
    if (problem.isEmpty()) {
        return;
    }
    // A wait is told once, however many rounds wait for it to end.
    if ((file.isLocked() || file.hasNoRoom()) && !tellWait(problem)) {
        return;
    }
    tell(problem);
}

std::string HistoryTrainerLink::roundFinished(RoundRecord round,
                                              const RoundSettlement& settlement) {
    history(); // an earlier run's journal is taken in before this round joins it
    round.playedAtMs = QDateTime::currentMSecsSinceEpoch();
    round.session = session_;
    JournalRound entry(settlement, round);
    entry.seal = sealOf(entry);
    journal_.append(entry); // if it cannot be written, the round is still kept here
    pending_.push_back(entry);
    return entry.seal;
}

void HistoryTrainerLink::roundsSettled() {
    storePending();
}

void HistoryTrainerLink::storePending() {
    RoundHistory& file = history();
    const std::size_t before = pending_.size();
    bool waiting = false;
    while (!pending_.empty()) {
        const RoundHistory::StoreResult result = file.store(pending_.front().round);
        if (result == RoundHistory::StoreResult::Locked ||
            result == RoundHistory::StoreResult::NoRoom) {
            waiting = true;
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
    if (waiting) {
        retry_.start();
    } else {
        retry_.stop();
        waitTold_.clear();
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
