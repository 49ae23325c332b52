// SIGINT as a key: the handler only sets a flag; the keyboard side turns a
// raised flag into one Ctrl-C key when the break keys are polled or a key is
// awaited. Nothing ever jumps out of the handler.
#pragma once

namespace platform {

// Installs the handler (without SA_RESTART, so a blocked read returns).
// The calling thread is the console's: a signal that the system delivers to
// another thread of the process is passed on to it, so that the console's
// blocked read is the one that returns.
void interrupt_install();
// In a signal handler: true when the signal was passed on to the console's
// thread (the handler then does nothing more).
bool forward_to_console_thread(int sig);
// True once per signal received since the last call.
bool interrupt_take();

}  // namespace platform
