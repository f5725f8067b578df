#pragma once

#include "session/paint_box.h"

#include <QWidget>

// A widget that shows a PaintBox: the box's picture is drawn in paintEvent,
// the box follows the widget's size and colour, and the box's show request
// shows the widget.

namespace vexley {

class PaintBoxWidget final : public QWidget, private PaintBoxView {
  public:
    PaintBoxWidget(QColor color, QWidget* parent = nullptr);
    ~PaintBoxWidget() override;

    PaintBox& box() { return box_; }

    // Sets the background colour of the box; the next attach of the box to
    // the session recolours the digits with it.
    void setBoxColor(QColor color) { box_.setColor(color); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void boxChanged(const QRect& area) override;
    void boxShown() override;

    PaintBox box_;
};

} // namespace vexley
