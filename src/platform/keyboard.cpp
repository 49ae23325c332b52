// The keyboard services (INT 16h 00h and 01h) over the key buffer, which the
// backend fills: on demand when a program waits, and when it polls.
#include "platform/keyboard.h"
#include "platform/adapter.h"
#include "platform/backend.h"

namespace platform {

namespace {
std::uint16_t keys[KEY_BUFFER_SIZE];
int head = 0;   // next key to hand out
int count = 0;  // keys waiting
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

std::uint16_t bios_read_key() {
    while (count == 0) backend().fill_keys(true);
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
