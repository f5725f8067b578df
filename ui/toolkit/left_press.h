#pragma once

// Buttons click as the game's strips do: a sound when the left mouse button
// goes down on them, before the button acts. Keys that click the same button
// stay silent, so the sound belongs to the press, not to the click.

#include <functional>

class QWidget;

namespace vexley {

// Calls `onPress` (when it is set) whenever the left mouse button goes down
// on `widget`. The event filter is a child of the widget and goes with it.
void callOnLeftPress(QWidget* widget, std::function<void()> onPress);

} // namespace vexley
