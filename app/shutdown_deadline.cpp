/*
 * Runs a thread that ends the process unless the destructor sets a shared flag and wakes it within
 * the limit.
 */
#include "app/shutdown_deadline.h"

#include <cstdio>
#include <unistd.h>

namespace vexley {

void ShutdownDeadline::arm(std::chrono::milliseconds limit) {
    if (watch_.joinable()) {
        return;
    }
    watch_ = std::thread([this, limit] {
        std::unique_lock lock(mutex_);
        // The flag is tested before waiting too, so a notify sent before this thread got here is
        // not missed.
        if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            std::fputs("Vexley: the game did not end in time and was ended\n", stderr);
            ::_exit(1);
        }
    });
}

ShutdownDeadline::~ShutdownDeadline() {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    if (watch_.joinable()) {
        watch_.join();
    }
}

} // namespace vexley
