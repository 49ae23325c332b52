// The keyboard services (INT 16h 00h and 01h) over the key buffer, which the
// backend fills: on demand when a program waits, and when it polls; and the
// pasted keys, which only a wait takes.
#include "platform/keyboard.h"
#include "platform/adapter.h"
#include "platform/backend.h"

namespace platform {

namespace {
std::uint16_t keys[KEY_BUFFER_SIZE];
int head = 0;   // next key to hand out
int count = 0;  // keys waiting

std::uint16_t pasted[PASTE_SIZE];
int paste_head = 0;
int paste_count = 0;
}  // namespace

bool key_buffer_put(std::uint16_t ax) {
    if (count == KEY_BUFFER_SIZE) return false;
    keys[(head + count) % KEY_BUFFER_SIZE] = ax;
    ++count;
    return true;
}

bool key_buffer_full() { return count == KEY_BUFFER_SIZE; }
bool key_buffer_empty() { return count == 0; }

void key_buffer_clear() {
    head = 0;
    count = 0;
}

bool paste_put(std::uint16_t ax) {
    if (paste_count == PASTE_SIZE) return false;
    pasted[(paste_head + paste_count) % PASTE_SIZE] = ax;
    ++paste_count;
    return true;
}

bool paste_empty() { return paste_count == 0; }

void paste_clear() {
    paste_head = 0;
    paste_count = 0;
}

std::uint16_t bios_read_key() {
    while (count == 0) {
        if (paste_count > 0) {
            std::uint16_t ax = pasted[paste_head];
            paste_head = (paste_head + 1) % PASTE_SIZE;
            --paste_count;
            return ax;
        }
        backend().fill_keys(true);
    }
    std::uint16_t ax = keys[head];
    head = (head + 1) % KEY_BUFFER_SIZE;
    --count;
    return ax;
}

bool bios_key_status(std::uint16_t* ax) {
    backend().fill_keys(false);
    if (count == 0) return false;
    *ax = keys[head];
    return true;
}

}  // namespace platform
