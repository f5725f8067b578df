/*
 * Keeps a picture in memory and passes changes two ways: the view hears which area changed, while
 * the bound painter is called to supply fresh content. Both are optional, and the box works with
 * neither.
 */
#include "session/paint_box.h"

#include "session/image_copy.h"

#include <QPainter>

#include <utility>

namespace vexley {

// Negative sides are clamped to 0; an empty size gives a null image, which copyFrom ignores.
PaintBox::PaintBox(QSize size, QColor color)
    : image_(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32), color_(color) {
    image_.fill(color_);
}

PaintBox::~PaintBox() {
    if (released_) {
        // Move out first: the painter may unbind this box while it forgets it.
        auto released = std::exchange(released_, nullptr);
        // With paint_ cleared, isBound() is already false and repaint() does nothing while the
        // callback runs.
        paint_ = nullptr;
        released();
    }
}

void PaintBox::copyFrom(const QImage& picture, const QRect& source, QPoint target) {
    if (image_.isNull() || picture.isNull() || source.isEmpty()) {
        return;
    }
    copyRect(image_, target, picture, source);
    if (view_ != nullptr) {
        // The view gets box coordinates, clipped like the picture itself.
        view_->boxChanged(QRect(target, source.size()).intersected(image_.rect()));
    }
}

void PaintBox::resize(QSize size) {
    size = size.expandedTo(QSize(0, 0));
    if (size == image_.size()) {
        return;
    }
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(color_);
    if (!image_.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(QPoint(0, 0), image_);
    }
    image_ = std::move(resized);
    if (view_ != nullptr) {
        view_->boxChanged(image_.rect());
    }
    // Runs after image_ is swapped, so the painter sees the new size.
    repaint();
}

void PaintBox::bind(std::function<void()> paint, std::function<void()> released) {
    paint_ = std::move(paint);
    released_ = std::move(released);
}

// Drops released_ without calling it.
void PaintBox::unbind() {
    paint_ = nullptr;
    released_ = nullptr;
}

void PaintBox::repaint() {
    if (paint_) {
        paint_();
    }
}

void PaintBox::show() {
    shown_ = true;
    if (view_ != nullptr) {
        view_->boxShown();
    }
}

} // namespace vexley
