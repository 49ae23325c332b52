// The headless backend (see headless.h).
#include "platform/headless.h"
#include <cstring>
#include "platform/adapter.h"
#include "platform/backend.h"
#include "platform/cga_pixels.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

constexpr int SCRIPT_SIZE = 4096;
// A ring: script_head is the oldest key and the next free slot lies script_count places on, so the
// count alone tells full from empty.
std::uint16_t script[SCRIPT_SIZE];
int script_head = 0;
int script_count = 0;

std::uint16_t delayed_key = 0;
int delayed_polls = -1;  // -1: none pending

int starved = 0;
int bells = 0;
int suspends = 0;
bool full_screen = false;

// A poll only moves the delayed key along; a wait only takes from the script, so it does not bring
// forward a key still pending in delayed_key.
void fill(bool wait) {
    if (!wait) {
        if (delayed_polls > 0) --delayed_polls;
        // With 2 polls asked for, the first call leaves 1, the second reaches 0 and delivers. If
        // the buffer refuses the key, the count stays 0 and the next poll tries again.
        if (delayed_polls == 0 && key_buffer_put(delayed_key)) delayed_polls = -1;
        return;
    }
    if (!key_buffer_empty()) return;
    if (script_count > 0) {
        key_buffer_put(script[script_head]);
        script_head = (script_head + 1) % SCRIPT_SIZE;
        --script_count;
        return;
    }
    ++starved;
    key_buffer_put(KEY_CTRL_Z);
}

void teletype(std::uint8_t c, std::uint8_t, int) {
    if (c == 7) ++bells;
}

void nothing() {}
void go_full_screen() { full_screen = true; }
void suspend() { ++suspends; }

const Backend headless = {BackendKind::HEADLESS, fill, teletype, nothing, go_full_screen,
                          nothing, suspend, nothing};

}  // namespace

const Backend* headless_backend() { return &headless; }

void headless_reset() {
    platform_use_headless();
    key_buffer_clear();
    paste_clear();
    script_head = script_count = 0;
    delayed_polls = -1;
    starved = bells = suspends = 0;
    display_call(0x0003, 0, 0, 0);
    cga_forget_picture();
    full_screen = false;
}

void headless_script_key(std::uint16_t ax) {
    if (script_count == SCRIPT_SIZE) return;
    // With head 4095 and count 2 the key goes to 4097 % 4096, slot 1.
    script[(script_head + script_count) % SCRIPT_SIZE] = ax;
    ++script_count;
}

void headless_script_text(const char* text) {
    for (; *text; ++text) {
        auto c = static_cast<std::uint8_t>(*text);
        // ascii_key(10) would give Ctrl-Enter, so a line end is passed as 13.
        headless_script_key(c == '\n' ? ascii_key(13) : ascii_key(c));
    }
}

void headless_press_now(std::uint16_t ax) { key_buffer_put(ax); }

void headless_paste_text(const char* text) {
    for (; *text; ++text) {
        auto c = static_cast<std::uint8_t>(*text);
        paste_put(c == '\n' ? KEY_ENTER : ascii_key(c));
    }
}

void headless_press_after_polls(std::uint16_t ax, int polls) {
    delayed_key = ax;
    // A count below 1 becomes 1, since a negative one would read as no key pending.
    delayed_polls = polls < 1 ? 1 : polls;
}

int headless_starved() { return starved; }
int headless_bells() { return bells; }
bool headless_is_full_screen() { return full_screen; }
int headless_suspends() { return suspends; }

}  // namespace platform
