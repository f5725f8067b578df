#pragma once

// A last guard on the way out: once armed, the process ends after `limit`
// even if something on the way (a file, a thread that does not stop) would
// hold it. Every finished round has written its bank already, so a game that
// does not end by itself loses nothing by being ended; a session that hangs
// at exit would keep a logout waiting. Disarmed by destruction.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vexley {

class ShutdownDeadline {
  public:
    ShutdownDeadline() = default;
    ~ShutdownDeadline();
    ShutdownDeadline(const ShutdownDeadline&) = delete;
    ShutdownDeadline& operator=(const ShutdownDeadline&) = delete;

    // Starts the clock (once).
    void arm(std::chrono::milliseconds limit);

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watch_;
};

} // namespace vexley
