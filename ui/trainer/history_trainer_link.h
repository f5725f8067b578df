#pragma once

// The trainer as the game screens meet it: finished rounds go into the round
// history (a problem with the file is shown once, and the game goes on), the
// session report opens over the screen, and a mistake chosen in it is handed
// to whoever shows hand analyses.

#include "history/round_history.h"
#include "strategy/trainer_link.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace vexley {

class HistoryTrainerLink : public TrainerLink {
  public:
    // `session` marks this program run's rounds (its start time in ms). The
    // history file at `historyPath` is opened by openHistory() or, at the
    // latest, when it is first needed.
    HistoryTrainerLink(QString historyPath, std::int64_t session);

    // Opens the history file now if it is not open yet (creating it, or
    // setting a damaged one aside, as the game does).
    void openHistory() const { (void)history(); }

    // The window the report and messages open over (may be null).
    void setParentWindow(QWidget* window) { window_ = window; }
    QWidget* parentWindow() const { return window_; }
    // Called with a mistake chosen in the session report and the report's
    // window, for a dialog to open over it.
    using MistakeHandler = std::function<void(const RoundRecord& round, QWidget* report)>;
    void setMistakeHandler(MistakeHandler handler) { mistakeHandler_ = std::move(handler); }

    // Shows what went wrong with the history file, if anything, once.
    void showProblem();

    void roundFinished(RoundRecord round) override;
    void openSessionReport() override;
    std::int64_t drillCardCount() const override;
    std::vector<DrillCard> drillCards() const override;
    void drillAnswered(const DrillAnswer& answer) override;

  private:
    RoundHistory& history() const;

    QString historyPath_;
    mutable std::optional<RoundHistory> history_;
    std::int64_t session_;
    QPointer<QWidget> window_;
    MistakeHandler mistakeHandler_;
};

} // namespace vexley
