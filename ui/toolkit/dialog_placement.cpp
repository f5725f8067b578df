#include "ui/toolkit/dialog_placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vexley {

namespace {

// The frame of the window the dialog belongs to, or the screen's free area.
QRect ownerFrame(const QWidget& dialog) {
    if (const QWidget* parent = dialog.parentWidget()) {
        return parent->window()->frameGeometry();
    }
    if (const QWindow* window = dialog.windowHandle()) {
        if (const QWindow* over = window->transientParent()) {
            return over->frameGeometry();
        }
    }
    if (const QWidget* front = QApplication::activeWindow(); front && front != &dialog) {
        return front->frameGeometry();
    }
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(const QWidget& dialog) {
    const QWindow* window = dialog.windowHandle();
    return window ? window->frameMargins() : QMargins();
}

class CentreOnShow : public QObject {
  public:
    explicit CentreOnShow(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            place();
            // A window manager tells the frame it adds only once the window
            // is up: place again with it.
            QTimer::singleShot(100, this, [this] {
                if (dialog_.isVisible() && frameMargins(dialog_) != placedWith_) {
                    place();
                }
            });
        }
        return false;
    }

  private:
    void place() {
        const QRect owner = ownerFrame(dialog_);
        if (owner.isEmpty()) {
            return;
        }
        placedWith_ = frameMargins(dialog_);
        const QSize frameSize = dialog_.size().grownBy(placedWith_);
        const QRect frame = centredFrame(owner, frameSize);
        // The client area sits inside the frame; setting it marks the dialog
        // as placed, so Qt does not move it again.
        dialog_.setGeometry(
            QRect(frame.topLeft() + QPoint(placedWith_.left(), placedWith_.top()), dialog_.size()));
    }

    QWidget& dialog_;
    QMargins placedWith_;
};

} // namespace

QRect centredFrame(const QRect& owner, const QSize& frameSize) {
    // Halves rounded down on both sides, so a frame one pixel narrower than
    // its owner leaves the spare pixel on the right.
    const int left = owner.left() + (owner.width() - frameSize.width()) / 2;
    const int top = owner.top() + (owner.height() - frameSize.height()) / 2;
    return QRect(QPoint(left, top), frameSize);
}

void keepCentredOnOwner(QWidget& dialog) {
    new CentreOnShow(dialog);
}

} // namespace vexley
