// The terminal backend: the real terminal in raw mode, keys decoded from its
// byte sequences, the screen shown by terminal_view.
//
// Invariant: whenever the program can end, or hands the terminal to a child,
// the terminal's own settings come back. They are saved before the first
// change and put back by an atexit handler (end of input, EXIT, a fatal
// message), by the handlers of the signals that end the program (which then
// let the signal take its ordinary course), around a stop (SIGTSTP/SIGCONT)
// and around DOS. The signal handlers use only write() and tcsetattr().
//
// Output processing is left on (the terminal turns "\n" into CR LF), so text
// written to stdout outside the console still lands in the right column.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/backend.h"
#include "platform/interrupt.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"
#include "platform/terminal_view.h"

namespace platform {

namespace {

constexpr int ESCAPE_PAUSE_MS = 50;  // an ESC alone for this long is the Esc key
constexpr int POLL_INTERVAL_MS = 2;  // the break-key poll reads the terminal this often
constexpr int FLUSH_INTERVAL_MS = 20;  // output shown at least this often while running

termios saved_mode;
termios raw_mode;
volatile std::sig_atomic_t raw_wanted = 0;  // the program (not a child) has the terminal
volatile std::sig_atomic_t reenter_pending = 0;

unsigned char input[256];
int input_len = 0;
long input_time = 0;  // when bytes last arrived
bool input_closed = false;
long last_poll = -1000, last_flush = 0;

long now_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

// ---- restoring ---------------------------------------------------------

void write_all(const char* s) {
    std::size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t w = write(1, s, n);
        if (w <= 0) {
            if (w < 0 && errno == EINTR) continue;
            return;
        }
        s += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Async-signal-safe: puts the terminal's settings and screen back.
void emergency_restore() {
    write_all(view_emergency_reset());
    tcsetattr(0, TCSADRAIN, &saved_mode);
}

void enter_raw() {
    raw_wanted = 1;
    tcsetattr(0, TCSADRAIN, &raw_mode);
}

void leave_raw() {
    raw_wanted = 0;
    tcsetattr(0, TCSADRAIN, &saved_mode);
}

void restore_at_exit() {
    if (!raw_wanted) return;
    view_leave();
    leave_raw();
}

const int ending_signals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGABRT, SIGSEGV,
                              SIGBUS,  SIGFPE, SIGILL,  SIGXCPU, SIGXFSZ, SIGALRM,
                              SIGUSR1, SIGUSR2};
constexpr int ENDING_COUNT = sizeof ending_signals / sizeof ending_signals[0];
struct sigaction previous[ENDING_COUNT];

extern "C" void on_ending_signal(int sig) {
    if (raw_wanted) emergency_restore();
    for (int i = 0; i < ENDING_COUNT; ++i)
        if (ending_signals[i] == sig) sigaction(sig, &previous[i], nullptr);
    // A fault re-executes the faulting instruction and meets the previous
    // action (a sanitizer's report, or the core dump) with its own details.
    if (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) return;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
}

extern "C" void on_stop(int) {
    int was_raw = raw_wanted;
    if (was_raw) emergency_restore();
    signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    // Continued here, after SIGCONT.
    struct sigaction sa {};
    sa.sa_handler = on_stop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTSTP, &sa, nullptr);
}

extern "C" void on_continue(int sig) {
    // On the console's thread, so that its wait for a key wakes up and repaints.
    if (forward_to_console_thread(sig)) return;
    if (raw_wanted) {
        tcsetattr(0, TCSADRAIN, &raw_mode);
        reenter_pending = 1;
    }
}

extern "C" void on_resize(int sig) {
    if (!forward_to_console_thread(sig)) view_note_resize();
}

void install(int sig, void (*handler)(int), struct sigaction* old) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // an interrupted write goes on; the key wait polls
    struct sigaction before {};
    sigaction(sig, nullptr, &before);
    if (before.sa_handler == SIG_IGN) return;  // e.g. SIGHUP under nohup stays ignored
    sigaction(sig, &sa, old);
}

// ---- input -------------------------------------------------------------

// Reads what the terminal has ready (waiting up to timeout_ms, -1 forever).
void read_input(int timeout_ms) {
    if (input_closed || input_len == static_cast<int>(sizeof input)) return;
    pollfd p{0, POLLIN, 0};
    int r = poll(&p, 1, timeout_ms);
    if (r <= 0) return;  // nothing, or a signal: the caller looks again
    ssize_t n = read(0, input + input_len, sizeof input - input_len);
    if (n > 0) {
        input_len += static_cast<int>(n);
        input_time = now_ms();
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        input_closed = true;  // the terminal has gone: from now on, end of input
    }
}

// ---- pasted text ---------------------------------------------------------
// Between the marks ESC [ 200 ~ and ESC [ 201 ~ the bytes are pasted text:
// each is taken as the key that types it and goes to the paste queue, never
// to the key buffer. A line ends with CR, LF or CR LF (one Enter); tab and the
// printable characters are kept; other control bytes are dropped, so that a
// paste cannot break into the program.

bool in_paste = false;
bool paste_after_cr = false;  // the last pasted byte was CR: an LF next is its pair

constexpr unsigned char PASTE_END[] = {0x1B, '[', '2', '0', '1', '~'};
constexpr int PASTE_END_LEN = sizeof PASTE_END;

// Takes pasted bytes from the front of the input; returns the count taken (0:
// wait for more bytes to tell what comes).
int take_pasted(bool complete) {
    unsigned char b = input[0];
    if (b == 0x1B) {
        int n = input_len < PASTE_END_LEN ? input_len : PASTE_END_LEN;
        if (std::memcmp(input, PASTE_END, static_cast<std::size_t>(n)) == 0) {
            if (n < PASTE_END_LEN) return complete ? n : 0;
            in_paste = false;
            return PASTE_END_LEN;
        }
        return 1;  // an escape inside the text is dropped
    }
    bool after_cr = paste_after_cr;
    paste_after_cr = b == 13;
    if (b == 13 || (b == 10 && !after_cr)) {
        paste_put(KEY_ENTER);
        return 1;
    }
    if (b == 10) return 1;
    if (b < 0x20 && b != 9) return 1;
    DecodedKey d = decode_key(input, input_len, complete);
    if (d.used == 0) return 0;
    if (d.has_key) paste_put(d.ax);
    return d.used;
}

// Turns buffered bytes into keys while the key buffer has room (pasted text
// is always taken).
void decode_input() {
    while (input_len > 0) {
        bool complete = now_ms() - input_time >= ESCAPE_PAUSE_MS;
        int used;
        if (in_paste) {
            used = take_pasted(complete);
        } else {
            if (key_buffer_full()) return;
            DecodedKey d = decode_key(input, input_len, complete);
            used = d.used;
            if (d.has_key) key_buffer_put(d.ax);
            if (d.paste == PasteMark::BEGIN) {
                in_paste = true;
                paste_after_cr = false;
            }
        }
        if (used == 0) return;
        std::memmove(input, input + used, static_cast<std::size_t>(input_len - used));
        input_len -= used;
    }
}

void check_flags() {
    if (reenter_pending) {
        reenter_pending = 0;
        view_after_stop();
    }
    if (interrupt_take()) key_buffer_put(KEY_CTRL_C);
}

void fill(bool wait) {
    check_flags();
    long now = now_ms();
    if (!wait) {
        if (input_len > 0 || now - last_poll >= POLL_INTERVAL_MS) {
            last_poll = now;
            read_input(0);
            decode_input();
        }
        if (now - last_flush >= FLUSH_INTERVAL_MS) {
            last_flush = now;
            view_flush();
        }
        return;
    }
    while (key_buffer_empty() && paste_empty()) {
        view_flush();
        decode_input();
        if (!key_buffer_empty() || !paste_empty()) break;
        if (input_closed && input_len == 0) {
            key_buffer_put(KEY_CTRL_Z);
            break;
        }
        int timeout = -1;
        if (input_len > 0) {
            long left = ESCAPE_PAUSE_MS - (now_ms() - input_time);
            timeout = left < 0 ? 0 : static_cast<int>(left) + 1;
        }
        read_input(timeout);
        check_flags();
    }
    last_flush = now_ms();
}

void teletype(std::uint8_t c, std::uint8_t attr, int col_before) { view_teletype(c, attr, col_before); }

void flush() {
    check_flags();
    view_flush();
}

void suspend() {
    view_leave();
    leave_raw();
}

void resume() {
    enter_raw();
    view_reenter();
}

const Backend terminal = {BackendKind::TERMINAL, fill, teletype, view_changed,
                          view_enter_full_screen, flush, suspend, resume};

}  // namespace

const Backend* terminal_backend_start() {
    if (tcgetattr(0, &saved_mode) != 0) return nullptr;
    raw_mode = saved_mode;
    raw_mode.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    raw_mode.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw_mode.c_cflag &= ~(CSIZE | PARENB);
    raw_mode.c_cflag |= CS8;
    raw_mode.c_oflag |= OPOST | ONLCR;
    raw_mode.c_cc[VMIN] = 1;
    raw_mode.c_cc[VTIME] = 0;

    for (int i = 0; i < ENDING_COUNT; ++i) install(ending_signals[i], on_ending_signal, &previous[i]);
    install(SIGTSTP, on_stop, nullptr);
    install(SIGCONT, on_continue, nullptr);
    install(SIGWINCH, on_resize, nullptr);
    interrupt_install();
    std::atexit(restore_at_exit);

    view_start();
    enter_raw();
    return &terminal;
}

}  // namespace platform
