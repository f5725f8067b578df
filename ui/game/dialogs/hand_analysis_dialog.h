#pragma once

// The Hand Analysis dialog: the dealt hand of the round, every way to hold
// it with the exact amount it wins on average for the round as bet, best
// first, the player's, the advisor's and the best hold marked, and what the
// player's hold costs against the best.
//
//     HandAnalysisDialog dialog(session, request, screen);
//     dialog.exec();

#include "ui/game/dialogs/hand_analysis_model.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace vexley {

class TCorvishSession;

class HandAnalysisDialog : public QDialog {
    Q_OBJECT

  public:
    HandAnalysisDialog(TCorvishSession& session, const HandAnalysisRequest& request,
                       QWidget* parent = nullptr);

    const HandAnalysisModel& model() const { return model_; }
    QTableWidget* table() const { return table_; }
    QPushButton* closeButton() const { return close_; }

  private:
    void fillTable();

    HandAnalysisModel model_;
    std::uint8_t playerHeld_;
    std::array<Card, kHandSize> dealt_;
    QTableWidget* table_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace vexley
