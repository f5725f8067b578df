#pragma once

// The strategy table dialog: every hold of the table in force, best first,
// with its rank and expected value, and a legend of the row names'
// abbreviations. Opening it plays no sound (the game screen has already
// clicked); its buttons click on a left press.
//
// Besides the hand-made tables of Jacks or Better and Bonus Deluxe it shows
// the list derived from the exact analysis for the pay row in force, a tab
// away for those two games and on its own for the others, with the list's
// return against perfect play. The list comes from the cache or is derived
// off the user-interface thread with a progress bar; "Save Strategy
// Card..." writes it as a one-page PDF.
//
//     TStrategyTable dialog(session, screen);
//     dialog.fillGame(gameRules(gameId), altPayTable);
//     dialog.exec();

#include "engine/custom_pays.h"
#include "engine/game_rules.h"
#include "strategy/strategy_derivation.h"
#include "strategy/strategy_tables.h"

#include <QDialog>

#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabBar;

namespace vexley {

class DerivedListJob;
class TCorvishSession;

class TStrategyTable : public QDialog {
    Q_OBJECT

  public:
    explicit TStrategyTable(TCorvishSession& session, QWidget* parent = nullptr);
    ~TStrategyTable() override;

    // Lists the table of `game` under the pay table the flag chooses and
    // titles the dialog "Strategy Table for <game> (<pay table>)". The list
    // opens at its first row with nothing selected.
    void fill(StrategyGame game, bool altPayTable);
    void fill(const StrategyTable& table);

    // The game's list under the pay table in force (the player's own when
    // `customPays` is set, else the one the flag chooses): the hand-made
    // table with the derived list on the second tab where the game has a
    // hand-made table for those pays, else the derived list alone.
    void fillGame(const GameRules& rules, bool altPayTable,
                  const std::optional<CustomPays>& customPays = std::nullopt);
    // The derived list of any pay row, titled with `payTable`.
    void fillDerived(const GameRules& rules, const PayTable& row, const QString& payTable);

    // The derived list once it is there.
    const std::optional<DerivedStrategy>& derivedList() const { return derived_; }
    // Writes the strategy card of the derived list; false when there is no
    // list yet or the file could not be written.
    bool saveStrategyCard(const QString& path) const;

    // The parts a test looks at.
    QListWidget* list() const { return list_; }
    QTabBar* tabs() const { return tabs_; }
    QProgressBar* progress() const { return progress_; }
    QLabel* status() const { return status_; }
    QLabel* orderNote() const { return orderNote_; }
    QLabel* heading() const { return heading_; }
    QPushButton* saveCardButton() const { return saveCardButton_; }
    QFrame* legend() const { return legend_; }
    QPushButton* legendButton() const { return legendButton_; }
    QPushButton* closeButton() const { return closeButton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLegend();
    void setTitle(const QString& gameName, const QString& payTable);
    void showTab(int tab);
    void showHandMade();
    void showDerived();
    void startDerivation();
    void chooseCardFile();
    void showLegend();
    void hideLegend();
    // Places the legend and sizes the list above what is shown under it.
    void layOut();
    // Fits the list into `height` pixels in whole rows and scrolls the
    // selected row, if any, to the middle.
    void setListHeight(int height);

    TCorvishSession& session_;
    QLabel* heading_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* orderNote_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* saveCardButton_ = nullptr;
    QFrame* legend_ = nullptr;
    QPushButton* legendButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    int lineHeight_ = 12;

    // What the dialog lists: the hand-made table, if any, and the derived
    // list's pay row, job and result.
    std::optional<StrategyTable> handMade_;
    const GameRules* rules_ = nullptr;
    PayTable derivedRow_{};
    QString gameName_;
    QString payTable_;
    std::unique_ptr<DerivedListJob> job_;
    std::optional<DerivedStrategy> derived_;
};

} // namespace vexley
