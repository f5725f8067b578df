/*
 * Puts a PaintBox on screen: resizes go to the box, its change calls schedule repaints, and
 * paintEvent copies the exposed part of its image.
 */
#include "ui/toolkit/paint_box_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace vexley {

PaintBoxWidget::PaintBoxWidget(QColor color, QWidget* parent)
    : QWidget(parent), box_(size(), color) {
    // The image must cover the widget, since Qt no longer clears the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    box_.setView(this);
}

PaintBoxWidget::~PaintBoxWidget() {
    box_.setView(nullptr);
}

void PaintBoxWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), box_.image(), event->rect());
}

void PaintBoxWidget::resizeEvent(QResizeEvent* event) {
    box_.resize(event->size());
    QWidget::resizeEvent(event);
}

void PaintBoxWidget::boxChanged(const QRect& area) {
    update(area);
}

void PaintBoxWidget::boxShown() {
    show();
}

} // namespace vexley
