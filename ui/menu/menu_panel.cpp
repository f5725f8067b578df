#include "ui/menu/menu_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace vexley {

namespace {

QPalette edgePalette() {
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    return palette;
}

} // namespace

MenuPanel::MenuPanel(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MenuPanel::setColour(QColor colour) {
    colour_ = colour;
    update();
}

void MenuPanel::setBevel(PanelBevel bevel) {
    bevel_ = bevel;
    update();
}

void MenuPanel::setPicture(const QImage& picture, bool stretched) {
    picture_ = picture;
    stretched_ = stretched;
    update();
}

void MenuPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    if (!picture_.isNull()) {
        if (stretched_) {
            painter.drawImage(rect(), picture_);
        } else {
            painter.drawImage(QPoint(0, 0), picture_);
        }
    }
    const QPalette palette = edgePalette();
    switch (bevel_) {
    case PanelBevel::None:
        break;
    case PanelBevel::Lowered:
        qDrawShadePanel(&painter, rect(), palette, true, 1);
        break;
    case PanelBevel::RaisedAndLowered:
        qDrawShadePanel(&painter, rect(), palette, false, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette, true, 1);
        break;
    }
}

void MenuPanel::mousePressEvent(QMouseEvent* event) {
    if (onMousePress) {
        onMousePress(event);
    } else {
        QWidget::mousePressEvent(event);
    }
}

void MenuPanel::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) {
        onMouseMove(event);
    } else {
        QWidget::mouseMoveEvent(event);
    }
}

} // namespace vexley
