// The console driver: console byte input and output for the stream layer,
// the break keys, and the banner.
//
// On a terminal (and headless, in tests) input is the PC line editor (with
// --edit, the one of pc/line_editor.h) over the keyboard firmware and output goes through the video firmware in the
// current text attribute. With standard input not a terminal (the stream
// backend) the console is a plain byte pipe: input read from standard input
// without echo, as DOS text (see below); output written to standard output
// byte for byte; SIGINT is the Ctrl-C key for the break-key poll.
//
// Pasted text (a terminal's bracketed paste) reaches the line editor as
// keys that the break-key poll never sees, so each pasted line is typed at
// its own prompt; keys typed ahead are still thrown away by the poll.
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
#include "pc/line_editor.h"
#include "pc/screen.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/stream_backend.h"

namespace {

constexpr int LINE_SIZE = 200;  // characters of a console line, its newline included

std::uint8_t line_buffer[LINE_SIZE];
std::int16_t line_columns[LINE_SIZE];
std::int16_t line_count = 0;
std::int16_t line_index = 0;
std::int16_t output_column = 0;

// Ctrl-C: back to the top level, and the rest of a paste is forgotten.
[[noreturn]] void interrupt_to_top_level() {
    platform::paste_clear();
    jump_top_level();
}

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

// Leaves the line being typed for key c, which no editor takes: Ctrl-Z ends
// the input; Ctrl-C, Ctrl-G and Ctrl-P jump; any other key is the character
// read, the line typed so far discarded.
int leave_line(int c) {
    console_drop_line();
    if (c == KEY_CTRL_Z) return -1;
    if (c == KEY_CTRL_C) interrupt_to_top_level();
    if (c == KEY_CTRL_G) jump_clean_up();
    if (c == KEY_CTRL_P) jump_continue();
    return c;
}

// Reads and edits a new line, and hands out its first character; or leaves
// the line for an end of input, a break key or a key the editor does not
// take.
int edit_line() {
    line_count = 0;
    if (line_editor_enabled()) {
        int c = line_editor_edit(line_buffer, &line_count, LINE_SIZE, &output_column);
        if (c != KEY_ENTER) {
            line_count = 0;
            return leave_line(c);
        }
        line_index = 0;
        return hand_out();
    }
    for (;;) {
        int c = key_wait() & 0xFF;
        if (c == KEY_BACKSPACE || c == KEY_DEL) {
            erase_last();
        } else if (c == KEY_ENTER) {
            line_buffer[line_count++] = '\n';
            screen_putc(13);
            screen_putc(10);
            output_column = 0;
            line_index = 0;
            return hand_out();
        } else if (c == KEY_TAB) {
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
            return leave_line(c);
        }
    }
}

// ---- DOS text ----------------------------------------------------------------
// Files, and the console's input from a pipe or a file, are read as the PC
// read a file opened in text mode: CR LF gives one newline, a CR alone
// stays, and a Ctrl-Z (26) ends the file. The Ctrl-Z is put back, so every
// later read meets it again and the file stays at its end; the byte after a
// CR is put back when it is not LF. Writing is untouched: files get plain
// line feeds.

constexpr int CTRL_Z = 26;

// A SIGINT that came while the byte after a CR was awaited: the CR is
// handed out first, the interruption at the next read.
bool interrupt_pending = false;

int read_raw(std::FILE* f, bool console) {
    if (console) return platform::stream_read_byte();
    int c = std::fgetc(f);
    return c == EOF ? -1 : c;
}

void unread_raw(int c, std::FILE* f, bool console) {
    if (console)
        platform::stream_unread_byte(c);
    else
        std::ungetc(c, f);
}

int read_dos_text(std::FILE* f, bool console) {
    if (console && interrupt_pending) {
        interrupt_pending = false;
        return platform::STREAM_INTERRUPTED;
    }
    int c = read_raw(f, console);
    if (c == CTRL_Z) {
        unread_raw(c, f, console);
        return -1;
    }
    if (c != 13) return c;
    int next = read_raw(f, console);
    if (next == 10) return 10;
    if (next == platform::STREAM_INTERRUPTED)
        interrupt_pending = true;
    else if (next >= 0)
        unread_raw(next, f, console);
    return 13;
}

int stream_getc() {
    console_flush();
    int c = read_dos_text(stdin, true);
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
    if (f != stdin) return read_dos_text(f, false);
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
    if (c == KEY_CTRL_B) {
        console_drop_line();
        error_break("BREAK", unbound_symbol);
    } else if (c == KEY_CTRL_C) {
        console_drop_line();
        interrupt_to_top_level();
    }
}

void console_drop_line() {
    line_count = 0;
    line_index = 0;
    console_putc('\n', stdout);
    at_line_start = true;
}
