#pragma once

#include "ui/toolkit/bevel.h"

#include <QColor>
#include <QWidget>

// A flat panel of one colour with the classic bevels around it: an outer
// bevel and, inside it, an inner one, each raised, lowered or absent. The
// insert-credits dialog builds its bill panel, readout, bill slot and button
// row from these.

namespace vexley {

class BevelPanel : public QWidget {
  public:
    BevelPanel(QColor colour, Bevel outer, Bevel inner, int bevelWidth, QWidget* parent);

    void setColour(QColor colour);
    QColor colour() const { return colour_; }
    // The area inside both bevels.
    QRect innerRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
    Bevel outer_;
    Bevel inner_;
    int bevelWidth_;
};

} // namespace vexley
