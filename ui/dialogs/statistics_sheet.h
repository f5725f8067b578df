#pragma once

// The statistics page's table and totals, drawn from the page model: a row
// per category (caption, count, credits, and on a black panel a bar and its
// percentage), the separator over "No Winner", and the totals of the game
// and of the session. Fourteen rows, the most categories a game has; a
// caption too long for the room left of its count is cut short with an
// ellipsis rather than run into the figures.

#include "ui/dialogs/statistics_model.h"

#include <QWidget>

namespace vexley {

class StatisticsSheet : public QWidget {
  public:
    explicit StatisticsSheet(QWidget* parent = nullptr);

    void setModel(const StatisticsPageModel& model);

    // Where slot 0..13's row lies, for tests that probe the drawing.
    QRect slotRect(int slot) const;
    // The bar of a slot's row (its left end and height; the width is the
    // row's bar width).
    QRect barRect(int slot, int width) const;

    // The caption the row of `row` shows: whole, or cut short to fit.
    QString shownCaption(const StatisticsRow& row) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintRows(QPainter& painter) const;
    void paintTotals(QPainter& painter) const;

    StatisticsPageModel model_;
};

} // namespace vexley
