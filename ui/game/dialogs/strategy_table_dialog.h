#pragma once

// The strategy table dialog: every hold of the table in force, best first,
// with its rank and expected value, and a legend of the row names'
// abbreviations. Opening it plays no sound (the game screen has already
// clicked); its buttons click on a left press.
//
//     TStrategyTable dialog(session, screen);
//     dialog.fill(StrategyGame::JacksOrBetter, altPayTable);
//     dialog.exec();

#include "strategy/strategy_tables.h"

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace vexley {

class TCorvishSession;

class TStrategyTable : public QDialog {
    Q_OBJECT

  public:
    explicit TStrategyTable(TCorvishSession& session, QWidget* parent = nullptr);

    // Lists the table of `game` under the pay table the flag chooses and
    // titles the dialog "Strategy Table for <game> (<pay table>)". The list
    // opens at its first row with nothing selected.
    void fill(StrategyGame game, bool altPayTable);
    void fill(const StrategyTable& table);

    // The parts a test looks at.
    QListWidget* list() const { return list_; }
    QFrame* legend() const { return legend_; }
    QPushButton* legendButton() const { return legendButton_; }
    QPushButton* closeButton() const { return closeButton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLegend();
    void showLegend();
    void hideLegend();
    // Fits the list into `height` pixels in whole rows and scrolls the
    // selected row, if any, to the middle.
    void setListHeight(int height);

    TCorvishSession& session_;
    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
    QFrame* legend_ = nullptr;
    QPushButton* legendButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    int lineHeight_ = 12;
};

} // namespace vexley
