/*
 * Shows the credit meter as a child widget beside a picture on black, and passes clicks and
 * tooltip requests to callbacks its owner may set. With a callback unset, the event takes
 * QWidget's ordinary course.
 */
#include "ui/game/screen/credits_panel.h"

#include "ui/toolkit/paint_box_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace vexley {

namespace {
// The meter's last column is x = 166, where the picture begins; as a child widget, the meter is
// painted over that column.
const QRect kMeter(2, 3, 165, 42);
const QPoint kPictureAt(166, 4);
} // namespace

CreditsPanel::CreditsPanel(QWidget* parent)
    : QWidget(parent), meter_(new PaintBoxWidget(Qt::black, this)) {
    resize(kWidth, kHeight);
    // Qt does not erase an opaque widget first, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    meter_->setGeometry(kMeter);
    meter_->box().resize(kMeter.size());
}

void CreditsPanel::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

bool CreditsPanel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && hint) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint(), this);
        return true;
    }
    return QWidget::event(event);
}

void CreditsPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onClick) {
        event->accept();
        onClick();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CreditsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(kPictureAt, picture_);
}

} // namespace vexley
