/*
 * Listens as an event filter on the watched buttons and calls the stored function at a left press.
 */
#include "ui/menu/dialogs/button_press_sound.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace vexley {

ButtonPressSound::ButtonPressSound(std::function<void()> play, QObject* parent)
    : QObject(parent), play_(std::move(play)) {}

void ButtonPressSound::watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

bool ButtonPressSound::eventFilter(QObject* watched, QEvent* event) {
    // Calling an empty std::function throws, so an empty one is passed over.
    if (event->type() == QEvent::MouseButtonPress && play_ &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        play_();
    }
    // The base filter answers false, so the button still gets its press.
    return QObject::eventFilter(watched, event);
}

} // namespace vexley
