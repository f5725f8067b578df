#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

// A rectangle of the screen that the session paints its meters and button
// strips into. The box keeps what it shows as an off-screen image, so the
// painting needs no window and can be read back pixel by pixel; a view (for
// instance PaintBoxWidget) is told when that image changes and puts it on the
// screen.

namespace vexley {

// Told by a PaintBox when its picture changes or it is asked to show itself.
class PaintBoxView {
  public:
    virtual ~PaintBoxView() = default;
    virtual void boxChanged(const QRect& area) = 0;
    virtual void boxShown() = 0;
};

class PaintBox {
  public:
    PaintBox(QSize size, QColor color);
    ~PaintBox();
    PaintBox(const PaintBox&) = delete;
    PaintBox& operator=(const PaintBox&) = delete;

    QSize size() const { return image_.size(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QColor color() const { return color_; }
    void setColor(QColor color) { color_ = color; }

    // What the box shows now.
    const QImage& image() const { return image_; }

    // Copies the `source` part of `picture` to `target` (the top-left corner,
    // in box coordinates); whatever falls outside the box is cut off.
    void copyFrom(const QImage& picture, const QRect& source, QPoint target);

    // Resizes the box; new area takes the box colour. The painter is asked to
    // paint the box afresh.
    void resize(QSize size);

    // The painter of the box: `paint` is called whenever the box must be
    // painted afresh; `released` is called if the box is destroyed while it
    // is still bound, so the painter can forget it.
    void bind(std::function<void()> paint, std::function<void()> released);
    void unbind();
    bool isBound() const { return static_cast<bool>(paint_); }

    // Asks the bound painter to paint the whole box again.
    void repaint();

    void show();
    bool isShown() const { return shown_; }

    void setView(PaintBoxView* view) { view_ = view; }

  private:
    QImage image_;
    QColor color_;
    bool shown_ = false;
    std::function<void()> paint_;
    std::function<void()> released_;
    PaintBoxView* view_ = nullptr;
};

} // namespace vexley
