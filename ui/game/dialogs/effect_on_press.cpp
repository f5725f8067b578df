/*
 * Plays a sound at the moment the left button goes down on a widget, ahead of the click, by way of
 * an event filter that the widget owns.
 */
#include "ui/game/dialogs/effect_on_press.h"

#include "session/corvish_session.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vexley {

namespace {

class EffectOnPress final : public QObject {
  public:
    // As a child of the widget the filter goes with it; the session must last as long.
    EffectOnPress(QWidget* widget, TCorvishSession& session, int effect)
        : QObject(widget), session_(session), effect_(effect) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            session_.PlayEffect(effect_);
        }
        // The base class returns false, so the press still reaches the widget.
        return QObject::eventFilter(watched, event);
    }

  private:
    TCorvishSession& session_;
    int effect_;
};

} // namespace

void playEffectOnLeftPress(QWidget* widget, TCorvishSession& session, int effect) {
    widget->installEventFilter(new EffectOnPress(widget, session, effect));
}

} // namespace vexley
