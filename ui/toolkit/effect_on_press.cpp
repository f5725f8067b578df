/*
 * Plays a session effect on a widget's left press.
 */
#include "ui/toolkit/effect_on_press.h"

#include "session/corvish_session.h"
#include "ui/toolkit/left_press.h"

namespace vexley {

void playEffectOnLeftPress(QWidget* widget, TCorvishSession& session, int effect) {
    // The session is captured by reference, so it must outlive the widget's filter.
    callOnLeftPress(widget, [&session, effect] { session.PlayEffect(effect); });
}

} // namespace vexley
