/*
 * Fills the widget with one colour, then draws the outer bevel and, directly inside it, the inner
 * one. Painting and innerRect() take their offsets from the same helper, so an absent bevel takes
 * up no room in either.
 */
#include "ui/toolkit/bevel_panel.h"

#include <QPainter>

namespace vexley {

namespace {

int bevelWidthOf(Bevel bevel, int width) {
    return bevel == Bevel::None ? 0 : width;
}

} // namespace

BevelPanel::BevelPanel(QColor colour, Bevel outer, Bevel inner, int bevelWidth, QWidget* parent)
    : QWidget(parent), colour_(colour), outer_(outer), inner_(inner), bevelWidth_(bevelWidth) {
    // This promises Qt that paintEvent covers every pixel, so the fill of the whole rect there
    // must stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setColour(QColor colour) {
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

QRect BevelPanel::innerRect() const {
    // With a width of 2, two bevels give an edge of 4 and a single one gives 2.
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
