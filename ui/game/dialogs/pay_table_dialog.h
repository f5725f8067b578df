#pragma once

// The Pay Table dialog: the pay per coin of each of the game's categories in
// spin boxes, the game's published tables to start from, the table's name,
// and, counted again a moment after each change, the table's exact return
// with perfect play and how often the royal flush comes. OK hands back the
// table to play; Cancel changes nothing.
//
//     PayTableDialog dialog(session, gameId, inForce, screen);
//     if (dialog.exec() == QDialog::Accepted) { play(dialog.chosen()); }

#include "ui/game/dialogs/pay_table_model.h"

#include <QDialog>

#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace vexley {

class PayFiguresCounter;
class TCorvishSession;

class PayTableDialog : public QDialog {
    Q_OBJECT

  public:
    // How long the dialog waits after a change before it counts the table,
    // so that typing "250" counts once, not three times.
    static constexpr int kCountDelayMs = 250;

    // The table in force in game `gameId`: its pays and the player's name
    // for it ("" for one of the game's named tables).
    PayTableDialog(TCorvishSession& session, int gameId, const CustomPays& inForce,
                   QWidget* parent = nullptr);
    ~PayTableDialog() override;

    const PayTableModel& model() const { return model_; }
    // The table to play once the dialog was accepted.
    const CustomPays& chosen() const { return model_.chosen(); }

    // The parts, for the tests.
    QSpinBox* payBox(int category) const { return payBoxes_.at(category); }
    QComboBox* presetList() const { return presets_; }
    QLineEdit* nameField() const { return name_; }
    QLabel* returnLabel() const { return return_; }
    QLabel* royalLabel() const { return royal_; }
    QLabel* problemLabel() const { return problem_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

  private:
    QWidget* buildPays();
    QWidget* buildChoices();
    void showModel();
    void tableChanged();
    void countNow();
    void showFigures(const PayTable& row, const PayRowFigures& figures);

    PayTableModel model_;
    std::map<int, QSpinBox*> payBoxes_;
    QComboBox* presets_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* return_ = nullptr;
    QLabel* royal_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* countDelay_ = nullptr;
    std::unique_ptr<PayFiguresCounter> counter_;
    bool showing_ = false; // the widgets are being set from the model
};

} // namespace vexley
