// The console driver: console byte input and output for the stream layer,
// the break keys, and the banner.
//
// On a terminal (and headless, in tests) input is the PC line editor over
// the keyboard firmware and output goes through the video firmware in the
// current text attribute. With standard input not a terminal (the stream
// backend) the console is a plain byte pipe: input read from standard input
// as it is, without echo; output written to standard output byte for byte;
// SIGINT is the Ctrl-C key for the break-key poll.
//
// Line state: while a line is typed, line_count is the number of characters
// in line_buffer; once Enter completes it, line_count counts the characters
// not yet handed out and line_index is the next one. A completed line holds
// only tab, newline and the characters 32 to 126.
#include "pc/console.h"
#include <cstdint>
#include <cstdio>
#include "eval/context.h"
#include "eval/errors.h"
#include "io/stream.h"
#include "memory/symbols.h"
#include "pc/keys.h"
#include "pc/screen.h"
#include "platform/backend.h"
#include "platform/stream_backend.h"

namespace {

constexpr int LINE_SIZE = 200;  // characters of a console line, its newline included

std::uint8_t line_buffer[LINE_SIZE];
std::int16_t line_columns[LINE_SIZE];
std::int16_t line_count = 0;
std::int16_t line_index = 0;
std::int16_t output_column = 0;

bool stream_console() { return platform::platform_kind() == platform::BackendKind::STREAM; }

int hand_out() {
    --line_count;
    return line_buffer[line_index++];
}

// Stores a typed character, unless only the newline still fits: then the key
// is refused with the bell.
bool store(int c) {
    if (line_count >= LINE_SIZE - 1) {
        screen_putc(7);
        return false;
    }
    line_buffer[line_count] = static_cast<std::uint8_t>(c);
    line_columns[line_count] = output_column;
    return true;
}

void erase_last() {
    if (line_count == 0) return;
    --line_count;
    while (output_column > line_columns[line_count]) {
        screen_putc(8);
        screen_putc(' ');
        screen_putc(8);
        --output_column;
    }
}

// Reads and edits a new line, and hands out its first character; or leaves
// the line for an end of input, a break key or a key the editor does not
// take.
int edit_line() {
    line_count = 0;
    for (;;) {
        int c = key_wait() & 0xFF;
        if (c == 8 || c == 127) {
            erase_last();
        } else if (c == 13) {
            line_buffer[line_count++] = '\n';
            screen_putc(13);
            screen_putc(10);
            output_column = 0;
            line_index = 0;
            return hand_out();
        } else if (c == 26) {
            console_drop_line();
            return -1;
        } else if (c == 9) {
            if (!store(c)) continue;
            do {
                screen_putc(' ');
                ++output_column;
            } while (output_column % 8 != 0);
            ++line_count;
        } else if (c >= 32 && c <= 126) {
            if (!store(c)) continue;
            screen_putc(c);
            ++output_column;
            ++line_count;
        } else {
            console_drop_line();
            if (c == 3) jump_top_level();
            if (c == 7) jump_clean_up();
            if (c == 16) jump_continue();
            return c;
        }
    }
}

int stream_getc() {
    console_flush();
    int c = platform::stream_read_byte();
    if (c == platform::STREAM_INTERRUPTED) {
        console_drop_line();
        jump_top_level();
    }
    return c;
}

}  // namespace

void console_start(const char* banner) {
    platform::platform_start();
    if (banner == nullptr) {
        // started quietly: no banner
    } else if (stream_console()) {
        std::printf("%s\n", banner);
    } else {
        for (const char* p = banner; *p; ++p) screen_putc(static_cast<unsigned char>(*p));
        screen_putc(13);
        screen_putc(10);
    }
    output_column = 0;
    line_index = 0;
    line_count = 0;
}

void console_flush() { platform::platform_flush(); }

void console_prepare_fatal() {
    platform::platform_flush();
    platform::platform_suspend();
}

int console_getc(std::FILE* f) {
    if (f != stdin) return std::fgetc(f);
    if (stream_console()) return stream_getc();
    if (line_count != 0) return hand_out();
    return edit_line();
}

void console_putc(int c, std::FILE* f) {
    if (f != stdout) {
        std::fputc(c, f);
        return;
    }
    poll_break_keys();
    if (stream_console()) {
        std::putc(c, stdout);
        return;
    }
    if (c == '\n') {
        screen_putc(13);
        screen_putc(10);
        output_column = 0;
    } else {
        screen_putc(c);
        ++output_column;
    }
}

void poll_break_keys() {
    if (key_peek() == -1) return;
    int c = key_wait() & 0xFF;
    if (c == 2) {
        console_drop_line();
        error_break("BREAK", unbound_symbol);
    } else if (c == 3) {
        console_drop_line();
        jump_top_level();
    }
}

void console_drop_line() {
    line_count = 0;
    line_index = 0;
    console_putc('\n', stdout);
    at_line_start = true;
}
