#include "app/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <cstddef>

#include <sys/socket.h>
#include <unistd.h>

namespace vexley {

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

// The socket pair: the handler writes to [0], the event loop reads [1].
// Plain ints, because a signal handler can reach nothing else.
std::array<int, 2> signalSockets{-1, -1};
std::array<struct sigaction, kSignals.size()> previousHandlers{};

extern "C" void writeSignalByte(int signalNumber) {
    const auto byte = static_cast<char>(signalNumber);
    // Nothing can be reported from here; a full socket already holds a
    // pending request, so a lost byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    if (signalSockets[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                               0, signalSockets.data()) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    active_ = true;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        active_ = ::sigaction(kSignals[i], &action, &previousHandlers[i]) == 0 && active_;
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &previousHandlers[i], nullptr);
    }
    notifier_.reset();
    for (int& socket : signalSockets) {
        ::close(socket);
        socket = -1;
    }
}

void TerminationSignals::readSignal() {
    // Every byte waiting is one request; one answer serves them all.
    std::array<char, 16> bytes{};
    while (::read(signalSockets[1], bytes.data(), bytes.size()) > 0) {
    }
    if (onSignal_) {
        onSignal_();
    }
}

} // namespace vexley
