/*
 * Paints a panel in layers, colour first, then picture, then bevel, and passes mouse events to the
 * owner's callbacks. The setters only store their value and call update(), so several changes in a
 * row can end in one repaint.
 */
#include "ui/menu/menu_panel.h"

#include "ui/toolkit/bevel.h"

#include <QMouseEvent>
#include <QPainter>

namespace vexley {

MenuPanel::MenuPanel(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // Qt no longer clears the background, so paintEvent must cover the whole panel itself.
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
    // Fills everything first, since an unstretched picture may be smaller than the panel.
    painter.fillRect(rect(), colour_);
    if (!picture_.isNull()) {
        if (stretched_) {
            painter.drawImage(rect(), picture_);
        } else {
            painter.drawImage(QPoint(0, 0), picture_);
        }
    }
    switch (bevel_) {
    case PanelBevel::None:
        break;
    case PanelBevel::Lowered:
        drawBevel(painter, rect(), Bevel::Lowered, 1);
        break;
    case PanelBevel::RaisedAndLowered:
        drawBevel(painter, rect(), Bevel::Raised, 1);
        // Moved in by one pixel so it doesn't overdraw the raised edge: a 100 x 50 panel gets a 98
        // x 48 inner edge.
        drawBevel(painter, rect().adjusted(1, 1, -1, -1), Bevel::Lowered, 1);
        break;
    }
}

void MenuPanel::mousePressEvent(QMouseEvent* event) {
    // A callback replaces the default handling, which would ignore the event and let it travel on
    // to the parent widget.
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
