#pragma once

// The waits of the game's animations. Deal and draw steps, button presses and
// the credit count-up block the user-interface thread for fixed times; this
// service performs those waits and lets the screens notice the Escape key and
// their pending events at the fixed points where the animations allow it.

namespace vexley {

class PauseService {
  public:
    virtual ~PauseService() = default;

    // Waits `ms` milliseconds before returning.
    virtual void pause(int ms) = 0;

    // True when Escape has been pressed since the last time this was asked;
    // asking clears the record.
    virtual bool escapePressed() = 0;

    // Lets the user interface handle what is waiting (repaints, timers, keys).
    virtual void processPendingEvents() = 0;
};

} // namespace vexley
