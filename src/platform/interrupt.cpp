// The SIGINT flag (see interrupt.h).
#include "platform/interrupt.h"
#include <csignal>

namespace platform {

namespace {
volatile std::sig_atomic_t interrupted = 0;
extern "C" void on_sigint(int) { interrupted = 1; }
}  // namespace

void interrupt_install() {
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
