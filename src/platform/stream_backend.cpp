// The stream backend (see stream_backend.h). A program waiting for a key
// (GET-KEY) takes the next byte of standard input as that key; at the end of
// the input it gets Ctrl-Z. The break-key poll never reads standard input,
// which holds the program's input, not type-ahead: it sees only SIGINT.
// A failed write to standard output is told once on standard error.
#include "platform/stream_backend.h"
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include "platform/backend.h"
#include "platform/interrupt.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

bool at_end = false;
// Standard input is read here, in blocks, and never through the C library.
unsigned char input[4096];
ssize_t input_len = 0;
ssize_t input_pos = 0;
bool output_failure_told = false;

// A byte taken as a key: AL is the byte itself (NUL is Ctrl-2, code 0).
std::uint16_t byte_key(std::uint8_t b) {
    if (b == 0) return 0x0300;
    std::uint8_t scan = b < 0x80 ? static_cast<std::uint8_t>(ascii_key(b) >> 8) : 0;
    return static_cast<std::uint16_t>((scan << 8) | b);
}

void fill(bool wait) {
    if (interrupt_take()) key_buffer_put(KEY_CTRL_C);
    if (!wait || !key_buffer_empty()) return;
    int c = stream_read_byte();
    if (c == STREAM_INTERRUPTED)
        key_buffer_put(KEY_CTRL_C);
    else if (c < 0)
        key_buffer_put(KEY_CTRL_Z);
    else
        key_buffer_put(byte_key(static_cast<std::uint8_t>(c)));
}

void teletype(std::uint8_t, std::uint8_t, int) {}
void nothing() {}
void flush() {
    std::fflush(stdout);
    standard_output_failed();
}

const Backend stream = {BackendKind::STREAM, fill, teletype, nothing, nothing,
                        flush, flush, nothing};

// Waits until standard input has bytes (or has ended) or SIGINT has come.
// Returns false for SIGINT.
bool wait_for_input() {
    for (;;) {
        if (interrupt_take()) return false;
        pollfd p[2] = {{0, POLLIN, 0}, {interrupt_wake_fd(), POLLIN, 0}};
        int r = poll(p, p[1].fd >= 0 ? 2 : 1, -1);
        if (r < 0 && errno != EINTR) return true;  // the read below reports it
        if (r > 0 && p[1].fd >= 0 && p[1].revents != 0) interrupt_drain_wake();
        if (r > 0 && p[0].revents != 0) return true;
    }
}

}  // namespace

int stream_read_byte() {
    if (input_pos < input_len) return input[input_pos++];
    while (!at_end) {
        if (!wait_for_input()) return STREAM_INTERRUPTED;
        ssize_t n = read(0, input, sizeof input);
        if (n > 0) {
            input_len = n;
            input_pos = 1;
            return input[0];
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        at_end = true;
    }
    return -1;
}

// The byte just read is always the one before input_pos: it goes back there.
void stream_unread_byte(int c) {
    if (input_pos > 0) input[--input_pos] = static_cast<unsigned char>(c);
}

bool standard_output_failed() {
    if (!std::ferror(stdout)) return false;
    if (!output_failure_told) {
        output_failure_told = true;
        std::fputs("error: standard output write failed\n", stderr);
    }
    return true;
}

const Backend* stream_backend_start() {
    interrupt_install();
    return &stream;
}

}  // namespace platform
