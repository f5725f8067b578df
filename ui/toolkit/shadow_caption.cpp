/*
 * Draws text as a shadow with the face over it, either straight onto a painter or as a widget. The
 * setters store the new look and schedule a repaint, and paintEvent passes the stored style and
 * both texts to drawShadowText.
 */
#include "ui/toolkit/shadow_caption.h"

#include <QPainter>

namespace vexley {

void drawShadowText(QPainter& painter, const QRect& area, const CaptionStyle& style,
                    const QString& text, const QString& shadowText) {
    painter.setFont(style.font);
    painter.setPen(style.shadow);
    painter.drawText(area.translated(style.shadowOffset), static_cast<int>(style.alignment),
                     shadowText.isEmpty() ? text : shadowText);
    painter.setPen(style.face);
    painter.drawText(area, static_cast<int>(style.alignment), text);
}

ShadowCaption::ShadowCaption(const CaptionStyle& style, QWidget* parent)
    : QWidget(parent), style_(style) {
    // Clicks on the caption go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadowCaption::setText(const QString& text) {
    if (text_ != text) {
        text_ = text;
        update();
    }
}

void ShadowCaption::setShadowText(const QString& text) {
    if (shadowText_ != text) {
        shadowText_ = text;
        update();
    }
}

void ShadowCaption::setColours(const QColor& face, const QColor& shadow) {
    style_.face = face;
    style_.shadow = shadow;
    update();
}

void ShadowCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With an offset of (1, 1), a 100 by 20 widget leaves 99 by 19 for the face.
    const QPoint o = style_.shadowOffset;
    // Leave room for the shadow inside the widget.
    const QRect area = rect().adjusted(0, 0, -o.x(), -o.y());
    drawShadowText(painter, area, style_, text_, shadowText_);
}

} // namespace vexley
