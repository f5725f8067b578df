#pragma once

// The statistics page: the session's counters of one game at a time, a
// button per game, and the totals of the game and of the whole session. The
// game buttons stand in a column that scrolls when there are more games than
// it shows at once; the page opens with the game it shows in view.
// Every showing picks the game to display afresh from the counters; "Reset
// All Stats" zeroes every counter of every game and closes the page.
//
//     TTableBuilderForm page(session, parent);
//     page.exec();

#include "ui/dialogs/statistics_model.h"

#include <QDialog>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;

namespace vexley {

class TCorvishSession;
class StatisticsSheet;

class TTableBuilderForm : public QDialog {
    Q_OBJECT

  public:
    explicit TTableBuilderForm(TCorvishSession& session, QWidget* parent = nullptr);

    // The page as it shows now.
    const StatisticsPageModel& model() const { return model_; }
    QAbstractButton* gameButton(int game) const;
    // The column of game buttons.
    QScrollArea* gameList() const { return gameList_; }
    QLabel* heading() const { return heading_; }
    StatisticsSheet* sheet() const { return sheet_; }
    QPushButton* resetButton() const { return resetButton_; }
    QPushButton* closeButton() const { return closeButton_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showGameStats(int game);
    void resetAllStats();

    TCorvishSession& session_;
    int shownGame_;
    StatisticsPageModel model_;
    QLabel* heading_ = nullptr;
    QScrollArea* gameList_ = nullptr;
    QButtonGroup* games_ = nullptr;
    StatisticsSheet* sheet_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace vexley
