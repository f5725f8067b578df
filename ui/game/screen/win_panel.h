#pragma once

// The panel a winning hand shows over its row: the hand's category in a dark
// caption box (one line, or two for "Pair of Jacks" / "or Better") and the
// credits won in a gold box (silver when the hand bets less than the bottom
// hand), on the pays-panel colour.

#include "ui/game/round/game_view.h"
#include "ui/toolkit/shadow_caption.h"

#include <QWidget>

namespace vexley {

class WinPanel final : public QWidget {
  public:
    static constexpr int kWidth = 213;
    static constexpr int kHeight = 45;

    explicit WinPanel(QWidget* parent);

    void showWin(const HandWinDisplay& display);
    void setPanelColour(const QColor& colour);
    void setGoldBox(bool gold);
    const QColor& panelColour() const { return panelColour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    HandWinDisplay display_;
    QColor panelColour_;
    bool goldBox_ = true;
    CaptionStyle captionStyle_;
    QFont amountFont_;
};

} // namespace vexley
