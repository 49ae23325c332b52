// SIGINT as a key: the handler only sets a flag; the keyboard side turns a
// raised flag into one Ctrl-C key when the break keys are polled or a key is
// awaited. Nothing ever jumps out of the handler.
#pragma once

namespace platform {

// Installs the handler (without SA_RESTART, so a blocked read returns).
void interrupt_install();
// True once per signal received since the last call.
bool interrupt_take();

}  // namespace platform
