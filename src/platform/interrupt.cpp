// The SIGINT flag (see interrupt.h).
#include "platform/interrupt.h"
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace platform {

namespace {
// One flag, not a count: several signals before the next interrupt_take yield a single true.
volatile std::sig_atomic_t interrupted = 0;
pthread_t console_thread;
volatile std::sig_atomic_t have_console_thread = 0;
int wake_pipe[2] = {-1, -1};

extern "C" void on_sigint(int sig) {
    // On another thread the signal is sent on, and this handler runs again on the console's, where
    // the call returns false.
    if (forward_to_console_thread(sig)) return;
    interrupted = 1;
    if (wake_pipe[1] >= 0) {
        int saved_errno = errno;  // the interrupted code may be about to read it
        char b = 1;
        // The pipe is non-blocking, so a full one makes this write fail instead of stalling the
        // handler; it is readable by then anyway.
        [[maybe_unused]] ssize_t n = write(wake_pipe[1], &b, 1);
        errno = saved_errno;
    }
}
}  // namespace

bool forward_to_console_thread(int sig) {
    if (!have_console_thread || pthread_equal(pthread_self(), console_thread)) return false;
    pthread_kill(console_thread, sig);
    return true;
}

void interrupt_install() {
    console_thread = pthread_self();
    have_console_thread = 1;
    if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        wake_pipe[0] = wake_pipe[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = on_sigint;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
}

int interrupt_wake_fd() { return wake_pipe[0]; }

void interrupt_drain_wake() {
    char buf[64];
    // Reads until the empty pipe fails with EAGAIN; a blocking pipe would hang here.
    while (wake_pipe[0] >= 0 && read(wake_pipe[0], buf, sizeof buf) > 0) {
    }
}

bool interrupt_take() {
    if (!interrupted) return false;
    interrupted = 0;
    return true;
}

}  // namespace platform
