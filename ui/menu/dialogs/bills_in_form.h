#pragma once

#include "ui/menu/dialogs/bill_acceptor.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The insert-credits dialog: a bill acceptor that takes $1, $5, $10, $20 and
// $100 bills up to $500, shows the running total and gives the dollars to
// the caller on OK. It is made once and reused; every showing starts again
// from "$ 0.00". The dialog sees every key before its buttons do, so Enter
// means OK even while a bill button has the focus.

namespace vexley {

class BevelPanel;

class TBillsInForm : public QDialog {
  public:
    // `buttonSound` is played when the left mouse button goes down on any
    // of the dialog's buttons (clicks made with keys are silent).
    explicit TBillsInForm(std::function<void()> buttonSound, QWidget* parent = nullptr);

    // Shows the dialog modally; answers the dollars fed when it closed with
    // OK, and 0 after Cancel, Escape or the close box.
    int takeDollars();

    int amount() const { return acceptor_.amount(); }
    QPushButton* billButton(int index) const { return billButtons_.at(index); }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QString totalText() const;
    QColor totalColour() const;
    QColor billSlotColour() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildBillPanel();
    void buildButtonPanel();
    void watchKeysOfChildren();
    bool handleKey(int key);
    void feedBill(int index);
    void clear();
    void showTotal();

    BillAcceptor acceptor_;
    QImage picture_;
    std::function<void()> buttonSound_;
    std::array<QPushButton*, kBillValues.size()> billButtons_{};
    QPushButton* clearButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    BevelPanel* readout_ = nullptr;
    QLabel* total_ = nullptr;
    BevelPanel* billSlot_ = nullptr;
};

} // namespace vexley
