#pragma once

// The verdict of a drill round: whether the hold was right, the player's and
// the best hold with their expected wins, and whether the card leaves the
// drill. It covers the info area and the credits above the button strip,
// from the drill's draw until the next card is dealt.

#include "ui/game/round/game_view.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QLabel;

namespace vexley {

class ShadowCaption;

class DrillVerdictPanel final : public QWidget {
  public:
    static constexpr int kWidth = 763;
    static constexpr int kHeight = 56;

    explicit DrillVerdictPanel(QWidget* parent);

    void open(const DrillVerdictDisplay& verdict);

    // What it says, top to bottom: the three lines, then the verdict word
    // and the note under it.
    QStringList texts() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QLabel*, 3> lines_{};
    ShadowCaption* word_ = nullptr;
    QLabel* note_ = nullptr;
};

} // namespace vexley
