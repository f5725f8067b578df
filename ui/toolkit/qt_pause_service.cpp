/*
 * Pauses without freezing the interface: pause() runs a nested event loop until a timer quits it,
 * while an application-wide filter notes Escape presses. escapePressed() reads that note and
 * clears it.
 */
#include "ui/toolkit/qt_pause_service.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <thread>

namespace vexley {

QtPauseService::QtPauseService() {
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

QtPauseService::~QtPauseService() {
    if (auto* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

void QtPauseService::pause(int ms) {
    if (ms < 0) {
        ms = 0;
    }
    if (QCoreApplication::instance() == nullptr) {
        // Without an application object no event loop can run, so the thread just sleeps.
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

bool QtPauseService::escapePressed() {
    // Reading takes the flag: several presses before one call count as one.
    const bool pressed = escapeRecorded_;
    escapeRecorded_ = false;
    return pressed;
}

void QtPauseService::processPendingEvents() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool QtPauseService::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            escapeRecorded_ = true;
        }
    }
    // Escape is noted but not swallowed, so it still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace vexley
