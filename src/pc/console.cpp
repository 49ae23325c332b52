// The console driver for standard input that is not a terminal: whole lines
// read from standard input without echo, every byte handed on as it is, and
// output written to standard output byte for byte. A SIGINT acts as the
// Ctrl-C key does when the break keys are polled.
#include "pc/console.h"
#include <csignal>
#include "eval/context.h"
#include "io/stream.h"

static volatile std::sig_atomic_t interrupt_pending = 0;

static void on_sigint(int) { interrupt_pending = 1; }

void console_start(const char* banner) {
    std::printf("%s\n", banner);
    std::signal(SIGINT, on_sigint);
}

void console_flush() { std::fflush(stdout); }

int console_getc(std::FILE* f) {
    if (f != stdin) return std::fgetc(f);
    console_flush();
    return std::fgetc(f);
}

void console_putc(int c, std::FILE* f) {
    if (f != stdout) {
        std::fputc(c, f);
        return;
    }
    poll_break_keys();
    std::putc(c, f);
}

void poll_break_keys() {
    if (interrupt_pending == 0) return;
    interrupt_pending = 0;
    console_drop_line();
    jump_top_level();
}

void console_drop_line() {
    console_putc('\n', stdout);
    at_line_start = true;
}

void register_pc_builtins() {}
