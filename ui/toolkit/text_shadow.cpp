/*
 * Gives a widget a drop shadow without blur; the widget owns the effect, which replaces any
 * earlier one.
 */
#include "ui/toolkit/text_shadow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace vexley {

void addTextShadow(QWidget* widget) {
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(0);
    shadow->setOffset(1, 1);
    shadow->setColor(Qt::black);
    widget->setGraphicsEffect(shadow);
}

} // namespace vexley
