// The stream backend: standard input is a pipe, a file or a terminal in its
// normal (cooked) mode, read as bytes; output goes to standard output byte
// for byte; the emulated screen is kept but shown nowhere. SIGINT is the
// Ctrl-C key.
#pragma once

namespace platform {

inline constexpr int STREAM_INTERRUPTED = -3;

// The next byte of standard input (0 to 255), -1 at its end, or
// STREAM_INTERRUPTED when SIGINT came while waiting for it.
int stream_read_byte();
// Puts back the byte just read (0 to 255): the next stream_read_byte gives it.
void stream_unread_byte(int c);

// True once a write to standard output has failed (a full device, the
// file-size limit, a closed terminal); the first time it is found, a
// message goes to standard error. The program then ends with status 1.
bool standard_output_failed();

}  // namespace platform
