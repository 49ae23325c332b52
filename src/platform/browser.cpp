// The browser backend (see browser.h).
//
// Keys: every key message is decoded as the terminal backend decodes its
// byte sequences (platform/key_decode.h), each message on its own, so a lone
// Esc needs no pause. The break-key poll and the waits both move decoded
// keys into the keyboard buffer, so Ctrl-B and Ctrl-C reach the poll during
// a computation and every other key typed meanwhile is thrown away, as on
// the PC. Pasted text goes into the keyboard's paste queue, as a terminal's
// bracketed paste does, with the same rules: a newline is Enter, other
// control characters but Tab are dropped. Only a wait for a key takes from
// that queue, so each pasted line is read at its own prompt, and Ctrl-C
// forgets the rest (pc/console.cpp).
//
// Frames: a change only marks the picture dirty. It is drawn when the page
// is ready for a frame (frame_state 0), at the poll, before a wait and while
// waiting, so drawing costs the interpreter at most one picture for each
// frame the page shows.
#include "platform/browser.h"
#include <emscripten/emscripten.h>
#include <emscripten/threading.h>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include "platform/adapter.h"
#include "platform/backend.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

BrowserShared shared{};
bool dirty = true;
BlinkPhase shown_phase{true, true};
bool shown_blinks = false;  // the picture last drawn changes with the blink phase
// A computation looks at the clock for the blink only at every CLOCK_POLLS-th
// poll of the break keys (a few milliseconds).
constexpr unsigned CLOCK_POLLS = 1024;
unsigned polls = 0;

template <class Word>
Word load(const Word& word) { return __atomic_load_n(&word, __ATOMIC_ACQUIRE); }
template <class Word>
void store(Word& word, Word value) { __atomic_store_n(&word, value, __ATOMIC_RELEASE); }

bool keys_waiting() { return load(shared.key_write) != shared.key_read; }
bool paste_waiting() { return load(shared.paste_write) != shared.paste_read; }

std::uint8_t key_byte(std::uint32_t at) { return shared.keys[at % KEY_RING]; }
std::uint8_t paste_byte(std::uint32_t at) { return shared.paste[at % PASTE_RING]; }

// Decodes the key messages that have arrived, while the keyboard buffer has
// room; a key that finds it full is dropped, as on the PC.
void take_keys() {
    std::uint32_t end = load(shared.key_write);
    std::uint32_t at = shared.key_read;
    while (at != end) {
        int len = key_byte(at) & 0x1F;
        unsigned char bytes[32];
        for (int i = 0; i < len; ++i) bytes[i] = key_byte(at + 1 + i);
        at += 1 + static_cast<std::uint32_t>(len);
        for (int used = 0; used < len;) {
            DecodedKey d = decode_key(bytes + used, len - used, true);
            if (d.used == 0) break;
            if (d.has_key) key_buffer_put(d.ax);
            used += d.used;
        }
    }
    store(shared.key_read, at);
}

// Moves the pasted text that has arrived into the paste queue, while it has
// room.
void take_paste() {
    std::uint32_t end = load(shared.paste_write);
    std::uint32_t at = shared.paste_read;
    while (at != end) {
        unsigned char bytes[MAX_SEQUENCE];
        int n = 0;
        while (n < MAX_SEQUENCE && at + n != end) {
            bytes[n] = paste_byte(at + n);
            ++n;
        }
        DecodedKey d{1, false, 0};
        if (bytes[0] == '\n')
            d = DecodedKey{1, true, KEY_ENTER};
        else if (bytes[0] >= 0x20 || bytes[0] == '\t')
            d = decode_key(bytes, n, true);
        if (d.has_key && !paste_put(d.ax)) break;
        at += static_cast<std::uint32_t>(d.used);
    }
    store(shared.paste_read, at);
}

// Draws the picture into the shared framebuffer and hands it to the page.
void draw_frame(BlinkPhase phase) {
    const Adapter& a = adapter();
    frame_render(a, phase, shared.pixels);
    shared.frame_width = frame_width(a);
    shared.frame_height = FRAME_HEIGHT;
    store(shared.frame_state, 1);
}

// Draws the picture if it changed, or its blink phase did (looked at only
// with `check_clock`), and the page is ready for it.
void offer_frame(bool check_clock) {
    if (!dirty && !(check_clock && shown_blinks)) return;
    if (load(shared.frame_state) != 0) return;
    BlinkPhase phase = blink_phase_at(emscripten_get_now());
    if (!dirty && phase == shown_phase) return;
    draw_frame(phase);
    shown_phase = phase;
    shown_blinks = frame_blinks(adapter());
    dirty = false;
}

// How long a wait for the page may last: until the blink phase next
// changes when the picture blinks, else for as long as it takes.
double wait_limit() {
    if (!shown_blinks) return INFINITY;
    double period = 16 * 1000.0 / 60.0;
    double now = emscripten_get_now();
    return (std::floor(now / period) + 1) * period - now + 1;
}

void fill(bool wait) {
    take_keys();
    take_paste();
    offer_frame(!wait && (++polls & (CLOCK_POLLS - 1)) == 0);
    if (!wait) return;
    while (key_buffer_empty() && paste_empty()) {
        std::uint32_t seen = load(shared.wake);
        take_keys();
        take_paste();
        if (!key_buffer_empty() || !paste_empty()) break;
        offer_frame(true);
        if (keys_waiting() || paste_waiting() || load(shared.wake) != seen) continue;
        emscripten_futex_wait(&shared.wake, seen, wait_limit());
    }
}

void teletype(std::uint8_t c, std::uint8_t, int) {
    if (c == 7) __atomic_fetch_add(&shared.bells, 1, __ATOMIC_RELEASE);
    dirty = true;
}

void changed() { dirty = true; }
void flush() { offer_frame(true); }
void nothing() {}

// At the end: the last picture, then the page is told. The handlers of
// exit may run on the page's own thread, which must never wait: the picture
// is drawn whether or not the page has taken the one before.
void at_exit() {
    draw_frame(blink_phase_at(emscripten_get_now()));
    store(shared.ended, 1);
}

const Backend browser = {BackendKind::BROWSER, fill, teletype, changed, changed, flush,
                         nothing, nothing};

}  // namespace

const Backend* browser_backend_start() {
    std::atexit(at_exit);
    dirty = true;
    return &browser;
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE platform::BrowserShared* morva_browser_shared() {
    return &platform::shared;
}

static_assert(offsetof(platform::Adapter, cursor_row) == 4000);
static_assert(offsetof(platform::Adapter, cursor_col) == 4004);
static_assert(offsetof(platform::Adapter, video_mode) == 4008);

extern "C" EMSCRIPTEN_KEEPALIVE const platform::Adapter* morva_adapter() {
    return &platform::adapter();
}
