#pragma once

// Dialog buttons click as the game's strips do: a left-button press on them
// plays a session effect before the button acts.

class QWidget;

namespace vexley {

class TCorvishSession;

// Plays `effect` through the session whenever the left mouse button goes down
// on `widget` (callOnLeftPress).
void playEffectOnLeftPress(QWidget* widget, TCorvishSession& session, int effect);

} // namespace vexley
