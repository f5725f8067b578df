#pragma once

// The trainer as the game screens meet it: finished rounds go into the round
// history (a problem with the file is shown once, and the game goes on), the
// session report opens over the screen, and a mistake chosen in it is handed
// to whoever shows hand analyses.
//
// A round is kept in memory and in the journal beside the history file until
// the history has taken it. While another program holds the history locked,
// or the disk has no room for it, rounds wait there (the player is told
// once), the history is tried again every few seconds, and at the next start
// the journal's rounds are stored first. Only the rounds on the chain of
// seals that ends at the seal the settings file recorded with the bank are
// stored: a round whose bank was never written (the program killed between
// the two) is dropped, so that the history and the bank agree, and a line
// that is damaged or fits no chain (edited, or written by another copy of the
// game) is set aside in a file beside the journal, told once and never
// stored.

#include "history/round_history.h"
#include "history/round_journal.h"
#include "strategy/trainer_link.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace vexley {

class HistoryTrainerLink : public TrainerLink {
  public:
    // `session` marks this program run's rounds (its start time in ms). The
    // history file at `historyPath` is opened by openHistory() or, at the
    // latest, when it is first needed.
    HistoryTrainerLink(QString historyPath, std::int64_t session);

    // Opens the history file now if it is not open yet (creating it, or
    // setting a damaged one aside, as the game does), and stores the rounds
    // an earlier run left waiting.
    void openHistory() { storePending(); }

    // The window the report and messages open over (may be null).
    void setParentWindow(QWidget* window) { window_ = window; }
    QWidget* parentWindow() const { return window_; }
    // Called with a mistake chosen in the session report and the report's
    // window, for a dialog to open over it.
    using MistakeHandler = std::function<void(const RoundRecord& round, QWidget* report)>;
    void setMistakeHandler(MistakeHandler handler) { mistakeHandler_ = std::move(handler); }

    // What the settings file recorded with the bank, read at start: the
    // number of rounds finished and the seal of the last one ("" when it
    // holds none: a file of an older program, or no file). Set before the
    // history opens. Journal lines of the older form count by their number
    // while the settings file holds no seal.
    void setSettledRounds(std::int64_t rounds) { settledRounds_ = rounds; }
    void setSettledSeal(std::string seal) { settledSeal_ = std::move(seal); }

    // Where messages for the player go; a message box over the window by
    // default.
    using MessageSink = std::function<void(const QString& message)>;
    void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }

    // Shows what went wrong with the history file, if anything, once.
    void showProblem();

    // Stores the rounds kept so far, oldest first, until the history is
    // locked; keeps the rest and tries again later.
    void storePending();
    std::size_t pendingRounds() const { return pending_.size(); }
    const RoundJournal& journal() const { return journal_; }

    // How long the link waits before trying a locked history again.
    static constexpr int kRetryMs = 3000;

    std::string roundFinished(RoundRecord round, const RoundSettlement& settlement) override;
    void roundsSettled() override;
    void openSessionReport() override;
    std::int64_t drillCardCount() const override;
    std::vector<DrillCard> drillCards() const override;
    void drillAnswered(const DrillAnswer& answer) override;

    // Stores what is still pending, once more, when the program ends.
    ~HistoryTrainerLink() override;

  private:
    RoundHistory& history() const;
    void takeJournal() const;
    void tell(const QString& message) const;
    // Whether a wait (locked history, no room) is told now: once, until it
    // ends or its reason changes.
    bool tellWait(const QString& problem);

    QString historyPath_;
    RoundJournal journal_;
    mutable std::optional<RoundHistory> history_;
    std::int64_t session_;
    std::int64_t settledRounds_ = 0;
    std::string settledSeal_;
    QPointer<QWidget> window_;
    MistakeHandler mistakeHandler_;
    MessageSink messageSink_;
    // Rounds not yet in the history file, oldest first; the journal holds
    // the same.
    mutable std::deque<JournalRound> pending_;
    QString waitTold_; // the wait the player has been told of ("" for none)
    // What the journal left at the start that the player is still to hear of.
    mutable QString journalProblem_;
    QTimer retry_;
};

} // namespace vexley
