/*
 * Watches a widget through an event filter and runs a callback when the left button goes down.
 */
#include "ui/toolkit/left_press.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace vexley {

namespace {

class LeftPressFilter final : public QObject {
  public:
    LeftPressFilter(QWidget* widget, std::function<void()> onPress)
        : QObject(widget), onPress_(std::move(onPress)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type is tested first because the cast is valid for mouse events only.
        if (event->type() == QEvent::MouseButtonPress && onPress_ &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            onPress_();
        }
        // The base filter returns false, so the press still reaches the widget.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onPress_;
};

} // namespace

void callOnLeftPress(QWidget* widget, std::function<void()> onPress) {
    widget->installEventFilter(new LeftPressFilter(widget, std::move(onPress)));
}

} // namespace vexley
