#pragma once

// The session report: for this session or all time, the ledger's figures per
// game and in total, the bank over the rounds against what the player's holds
// made it on average with the draw's usual spread, and the ten most expensive
// mistakes. Choosing a mistake hands its round to whoever opened the report
// (the game screen shows it in its hand analysis). "Save as CSV..." writes
// the rounds shown.

#include "history/round_history.h"
#include "strategy/ledger.h"

#include <QDialog>

#include <vector>

class QChartView;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace vexley {

class SessionReportDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Span { ThisSession, AllTime };

    // Reads the ledger of `history` at once; `currentSession` marks this
    // program run's rounds. The history must outlive the dialog.
    SessionReportDialog(const RoundHistory& history, std::int64_t currentSession,
                        QWidget* parent = nullptr);

    Span span() const { return span_; }
    void showSpan(Span span);

    // Writes the rounds of the span shown; false with `error` set when the
    // file cannot be written.
    bool saveCsv(const QString& path, QString& error) const;

    const Ledger& ledger() const { return ledger_; }
    QTableWidget* figuresTable() const { return figures_; }
    QTableWidget* mistakesTable() const { return mistakes_; }
    QChartView* chartView() const { return chartView_; }
    QLabel* headline() const { return headline_; }

  Q_SIGNALS:
    // A mistake was chosen in the list: its whole round.
    void mistakeChosen(const vexley::RoundRecord& round);

  private:
    const LedgerScope& scope() const;
    void fillFigures();
    void fillMistakes();
    void askAndSaveCsv();

    const RoundHistory& history_;
    Ledger ledger_;
    Span span_ = Span::ThisSession;
    std::vector<RoundRecord> shownMistakes_;

    QRadioButton* sessionButton_ = nullptr;
    QRadioButton* allTimeButton_ = nullptr;
    QLabel* headline_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QChartView* chartView_ = nullptr;
    QTableWidget* mistakes_ = nullptr;
};

} // namespace vexley
