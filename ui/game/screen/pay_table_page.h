#pragma once

// The pay-table page shown by SEE PAYS: the game's categories, top one
// first, with what they pay for 1, 2, 3, 4 to 14 and 15 coins, the column of
// the coins chosen in red, the coin count under "BET", and the page's own
// button strip.

#include "ui/game/round/game_parameters.h"
#include "ui/game/round/pay_figures.h"
#include "ui/toolkit/shadow_caption.h"

#include <QWidget>

#include <vector>

namespace vexley {

class PaintBoxWidget;

class PayTablePage final : public QWidget {
  public:
    PayTablePage(const GameParameters& parameters, QWidget* parent);

    void setFigures(const PayPageFigures& figures);
    const PayPageFigures& figures() const { return figures_; }
    void setBackground(const QColor& colour);
    void setCaptionColours(const QColor& face, const QColor& shadow);

    PaintBoxWidget& strip() { return *strip_; }
    // Column 1..5 of the figures, in page coordinates.
    QRect columnRect(int column) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int rowTop(int row) const;

    struct Row {
        int category;
        QString name;
        QFont font;
    };

    const GameParameters& parameters_;
    std::vector<Row> rows_;
    PayPageFigures figures_;
    QColor background_;
    CaptionStyle nameStyle_;
    CaptionStyle figureStyle_;
    CaptionStyle betStyle_;
    PaintBoxWidget* strip_;
};

} // namespace vexley
