#pragma once

#include <QObject>

#include <functional>

namespace vexley {

// Runs a task once, right after a window has painted its first frame: work
// the player does not see at start (opening files, making hidden windows)
// then waits until the window is on screen instead of delaying it.
class FirstFrameWatch : public QObject {
  public:
    using Task = std::function<void()>;

    // Watches `window` from now on; the task runs from the event loop after
    // the window's first paint, and never if the watch is destroyed first.
    void watch(QObject& window, Task task);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QObject* window_ = nullptr;
    Task task_;
};

} // namespace vexley
