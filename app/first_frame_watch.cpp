/*
 * Holds a task back until a window's first paint event: watch() installs this object as the
 * window's event filter, and eventFilter() removes it at that paint and posts the task to the
 * event loop.
 */
#include "app/first_frame_watch.h"

#include <QEvent>

#include <utility>

namespace vexley {

void FirstFrameWatch::watch(QObject& window, Task task) {
    window_ = &window;
    task_ = std::move(task);
    window.installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        window_ = nullptr;
        // Queued: the frame is finished and handed to the screen first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Emptied before the call, so a task that calls watch() again keeps its new task.
                if (Task task = std::exchange(task_, nullptr)) {
                    task();
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vexley
