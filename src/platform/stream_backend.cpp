// The stream backend (see stream_backend.h). A program waiting for a key
// (GET-KEY) takes the next byte of standard input as that key; at the end of
// the input it gets Ctrl-Z. The break-key poll never reads standard input,
// which holds the program's input, not type-ahead: it sees only SIGINT.
#include "platform/stream_backend.h"
#include <cerrno>
#include <cstdio>
#include "platform/backend.h"
#include "platform/interrupt.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

bool at_end = false;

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
void flush() { std::fflush(stdout); }

const Backend stream = {BackendKind::STREAM, fill, teletype, nothing, nothing,
                        flush, flush, nothing};

}  // namespace

int stream_read_byte() {
    if (at_end) return -1;
    for (;;) {
        int c = std::getc(stdin);
        if (c != EOF) return c;
        if (std::ferror(stdin) && errno == EINTR) {
            std::clearerr(stdin);
            if (interrupt_take()) return STREAM_INTERRUPTED;
            continue;
        }
        at_end = true;
        return -1;
    }
}

const Backend* stream_backend_start() {
    interrupt_install();
    return &stream;
}

}  // namespace platform
