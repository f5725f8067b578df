/*
 * Scrolls a line of text leftwards over black. Each timer tick adds the step to the offset, asks
 * for a repaint and emits the offset; the run goes on until stop is called.
 */
#include "ui/menu/banner.h"

#include <QFontMetrics>
#include <QPainter>

namespace vexley {

TBanner::TBanner(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &TBanner::advance);
}

void TBanner::setText(const QString& text) {
    // The offset stays as it was; start sets it back to 0.
    stop();
    text_ = text;
    update();
}

void TBanner::setTextColour(QColor colour) {
    textColour_ = colour;
    update();
}

void TBanner::start() {
    offset_ = 0;
    timer_.start();
    update();
}

void TBanner::stop() {
    timer_.stop();
}

int TBanner::textWidth(const QString& text) const {
    return QFontMetrics(font()).horizontalAdvance(text);
}

void TBanner::advance() {
    offset_ += step_;
    update();
    Q_EMIT scrolled(offset_);
}

void TBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setFont(font());
    painter.setPen(textColour_);
    // Centres the text: height 40, ascent 15 and descent 5 give 25, with 10 pixels free above and
    // below.
    const int baseline =
        (height() + painter.fontMetrics().ascent() - painter.fontMetrics().descent()) / 2;
    painter.drawText(width() - offset_, baseline, text_);
}

} // namespace vexley
