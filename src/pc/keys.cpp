// Key codes from the keyboard firmware's AX values (see keys.h).
#include "pc/keys.h"
#include "platform/adapter.h"

int key_translate(std::uint16_t ax) {
    int ch = ax & 0xFF, scan = ax >> 8;
    if (ch != 0) return ch;
    if (scan == 0) return -2;
    if (scan == 3) return 0;
    return scan | 0x80;
}

int key_wait() { return key_translate(platform::bios_read_key()); }

int key_peek() {
    std::uint16_t ax;
    if (!platform::bios_key_status(&ax)) return -1;
    return key_translate(ax);
}
