// The SIGINT flag (see interrupt.h).
#include "platform/interrupt.h"
#include <pthread.h>
#include <csignal>

namespace platform {

namespace {
volatile std::sig_atomic_t interrupted = 0;
pthread_t console_thread;
volatile std::sig_atomic_t have_console_thread = 0;

extern "C" void on_sigint(int sig) {
    if (forward_to_console_thread(sig)) return;
    interrupted = 1;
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
    struct sigaction sa {};
    sa.sa_handler = on_sigint;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, nullptr);
}

bool interrupt_take() {
    if (!interrupted) return false;
    interrupted = 0;
    return true;
}

}  // namespace platform
