#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class QMouseEvent;

// The menu window's building blocks: a panel of one colour with the classic
// bevels, optionally covered by a picture (stretched to fill it or drawn at
// its natural size), that can report mouse presses and moves to its owner.

namespace vexley {

enum class PanelBevel {
    None,
    Lowered,          // one lowered edge
    RaisedAndLowered, // a raised outer edge with a lowered one inside it
};

class MenuPanel : public QWidget {
  public:
    explicit MenuPanel(QColor colour, QWidget* parent = nullptr);

    void setColour(QColor colour);
    QColor colour() const { return colour_; }
    void setBevel(PanelBevel bevel);
    PanelBevel bevel() const { return bevel_; }
    // The picture drawn over the colour: stretched over the whole panel, or
    // at its own size from the top left corner.
    void setPicture(const QImage& picture, bool stretched);
    const QImage& picture() const { return picture_; }

    std::function<void(QMouseEvent*)> onMousePress;
    std::function<void(QMouseEvent*)> onMouseMove;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QColor colour_;
    PanelBevel bevel_ = PanelBevel::None;
    QImage picture_;
    bool stretched_ = false;
};

} // namespace vexley
