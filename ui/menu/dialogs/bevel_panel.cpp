/*
 * Fills a widget with one colour and draws up to two nested bevels at its edge. The drawing
 * function also works alone on a caller's painter.
 */
#include "ui/menu/dialogs/bevel_panel.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace vexley {

namespace {

// The two edge colours of a bevel, as on the classic grey controls.
QPalette bevelPalette() {
    QPalette palette;
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    return palette;
}

// An absent bevel takes no room, so the inner one moves out to the edge when there is no outer
// one.
int bevelWidthOf(Bevel bevel, int width) {
    return bevel == Bevel::None ? 0 : width;
}

} // namespace

void drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width) {
    if (bevel == Bevel::None) {
        return;
    }
    // The null brush leaves the middle unfilled, so the colour painted before it stays.
    qDrawShadePanel(&painter, rect, bevelPalette(), bevel == Bevel::Lowered, width, nullptr);
}

BevelPanel::BevelPanel(QColor colour, Bevel outer, Bevel inner, int bevelWidth, QWidget* parent)
    : QWidget(parent), colour_(colour), outer_(outer), inner_(inner), bevelWidth_(bevelWidth) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setColour(QColor colour) {
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

QRect BevelPanel::innerRect() const {
    // With width 2 and both bevels the edge is 4, so a 100 by 40 panel leaves 92 by 32.
    const int edge = bevelWidthOf(outer_, bevelWidth_) + bevelWidthOf(inner_, bevelWidth_);
    return rect().adjusted(edge, edge, -edge, -edge);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    drawBevel(painter, rect(), outer_, bevelWidth_);
    const int outerWidth = bevelWidthOf(outer_, bevelWidth_);
    drawBevel(painter, rect().adjusted(outerWidth, outerWidth, -outerWidth, -outerWidth), inner_,
              bevelWidth_);
}

} // namespace vexley
