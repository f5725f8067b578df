#pragma once

// Turns the desktop's requests to end the program (SIGTERM at logout or from a
// task manager, SIGHUP when its terminal goes away, SIGINT from Ctrl+C in a
// terminal) into an ordinary call on the event loop, so the game ends the way
// Exit ends it: the round saved, the settings and the bank written. Without
// it, such a signal would end the process on the spot and lose the bank of
// the whole session.
//
// The signal handler only writes a byte to one end of a socket pair (the one
// thing that is safe inside a handler); a socket notifier on the other end
// calls `onSignal` from the event loop. One instance at a time; the previous
// handlers come back when it is destroyed.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vexley {

class TerminationSignals final : public QObject {
  public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the socket pair or a handler could not be set up (the
    // program then runs as it would without this class).
    bool active() const { return active_; }

  private:
    void readSignal();

    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool active_ = false;
};

} // namespace vexley
