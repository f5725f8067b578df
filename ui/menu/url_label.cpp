/*
 * Keeps a wanted flag and an optional checked address, and derives from the two whether the area
 * is active. Each setter ends in updateState, which brings mouse handling, tooltip and cursor into
 * line, so the order of the setter calls does not matter.
 */
#include "ui/menu/url_label.h"

#include "settings/web_address.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace vexley {

TURLLabel::TURLLabel(QWidget* parent)
    : QWidget(parent), opener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    updateState();
}

bool TURLLabel::setAddress(const QString& address) {
    return setAddress(safeWebAddress(address));
}

bool TURLLabel::setAddress(const std::optional<QUrl>& address) {
    // Even an address given as a URL is checked again here: this is the
    // one place that hands addresses to the desktop.
    address_ = address ? safeWebAddress(address->toString(QUrl::FullyEncoded)) : std::nullopt;
    updateState();
    return address_.has_value();
}

void TURLLabel::setHint(const QString& hint) {
    hint_ = hint;
    updateState();
}

void TURLLabel::setAreaEnabled(bool enabled) {
    wanted_ = enabled;
    updateState();
}

// With no address, as after construction, the area is inactive even though wanted_ starts true,
// and clicks fall through to the widget beneath.
void TURLLabel::updateState() {
    active_ = wanted_ && address_.has_value();
    setAttribute(Qt::WA_TransparentForMouseEvents, !active_);
    setToolTip(active_ ? hint_ : QString());
    setCursor(active_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TURLLabel::mousePressEvent(QMouseEvent* event) {
    // active_ is true only while address_ holds a value, which makes the dereference below valid.
    if (event->button() == Qt::LeftButton && active_ && opener_) {
        opener_(*address_);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace vexley
