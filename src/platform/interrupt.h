// SIGINT as a key: the handler only sets a flag; the keyboard side turns a
// raised flag into one Ctrl-C key when the break keys are polled or a key is
// awaited. Nothing ever jumps out of the handler.
//
// The handler restarts what it interrupts (SA_RESTART), so a write blocked
// on a full pipe goes on and finishes and no output is lost. A wait for
// input wakes up all the same: the handler also writes a byte to a wake-up
// pipe, which the waiting poll watches beside the input.
#pragma once

namespace platform {

// Installs the handler. The calling thread is the console's: a signal that
// the system delivers to another thread of the process is passed on to it.
void interrupt_install();
// In a signal handler: true when the signal was passed on to the console's
// thread (the handler then does nothing more).
bool forward_to_console_thread(int sig);
// True once per signal received since the last call.
bool interrupt_take();
// The read end of the wake-up pipe (-1 if there is none), readable once a
// signal has come; interrupt_drain_wake empties it.
int interrupt_wake_fd();
void interrupt_drain_wake();

}  // namespace platform
