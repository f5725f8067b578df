#pragma once

#include "session/pause_service.h"

#include <QObject>

// Waits by running a short local event loop, so repaints, timers and key
// presses get through while an animation holds the screen. An application
// event filter records every Escape key press for escapePressed().

namespace vexley {

class QtPauseService final : public QObject, public PauseService {
  public:
    // Watches the running application's events; construct it after the
    // application object.
    QtPauseService();
    ~QtPauseService() override;

    void pause(int ms) override;
    bool escapePressed() override;
    void processPendingEvents() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool escapeRecorded_ = false;
};

} // namespace vexley
