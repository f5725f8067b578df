#pragma once

// The panel Show Mistakes opens when a draw departs from the advice: "HOLD"
// over each card the advisor would hold, the strategy row's name, its rank and
// expected value, Continue (draw with the player's holds), Cancel (back to
// holding) and the Error Sound box. Under the Perfect Play advisor the row's
// three lines give way to the best hold's cards, both holds' expected wins
// and what the player's hold gives away. It covers the info area and the
// button strip while it shows.

#include "ui/game/round/game_view.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vexley {

class ShadowCaption;

// The trainer panels' look: purple with a lowered bevel, and their lines in
// yellow bold 12 px Arial.
void paintPurplePanel(QWidget& panel);
QLabel* yellowLabel(const QString& text, QPoint at, QWidget* parent);
// Shows `before`, the cards and `after` on a panel label, hearts and diamonds
// in a red that reads on the purple; the label keeps the plain text in its
// "plainText" property.
void setCardsLine(QLabel& label, const QString& before, const QString& cards,
                  const QString& after = QString());
// A panel label's text as the player reads it.
QString plainTextOf(const QLabel& label);

class MistakePanel final : public QWidget {
  public:
    static constexpr int kWidth = 763;
    static constexpr int kHeight = 86;

    explicit MistakePanel(QWidget* parent);

    // Fills the panel, shows it and gives Continue the focus.
    void open(const MistakePanelDisplay& display);

    QPushButton& continueButton() { return *continue_; }
    QPushButton& cancelButton() { return *cancel_; }
    QCheckBox& errorSoundBox() { return *errorSound_; }
    bool holdShown(int position) const;
    QString rowName() const;
    QString rank() const;
    QString expectedValue() const;
    // The Perfect Play lines, top to bottom; empty while the strategy
    // table's lines show.
    QStringList perfectPlayLines() const;

    std::function<void()> onContinue;
    std::function<void()> onCancel;
    std::function<void()> onButtonMouseDown;
    std::function<void(bool checked)> onErrorSound;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<ShadowCaption*, kHandSize> holds_{};
    QLabel* rowName_;
    QLabel* rank_;
    QLabel* expectedValue_;
    // The strategy table's lines (row name, rank and value with their
    // captions) and the Perfect Play lines in their place.
    std::array<QLabel*, 5> strategyLines_{};
    std::array<QLabel*, 3> perfectPlayLines_{};
    QPushButton* continue_;
    QPushButton* cancel_;
    QCheckBox* errorSound_;
};

} // namespace vexley
