// Terminal key sequences -> PC keyboard AX values (see key_decode.h).
#include "platform/key_decode.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace platform {

namespace {

constexpr std::uint8_t ESC = 0x1B;

// Scan codes of the US keyboard for the ASCII characters 32 to 126.
const std::uint8_t printable_scan[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

std::uint16_t key(std::uint8_t scan, std::uint8_t ch) {
    return static_cast<std::uint16_t>((scan << 8) | ch);
}

// Alt with a printable key: AL 0 and the key's scan code, the digit row and
// its two neighbours having their own codes (78h to 83h).
std::uint16_t alt_key(std::uint8_t c) {
    if (c >= '1' && c <= '9') return key(static_cast<std::uint8_t>(0x78 + (c - '1')), 0);
    if (c == '0') return key(0x81, 0);
    if (c == '-') return key(0x82, 0);
    if (c == '=') return key(0x83, 0);
    return key(printable_scan[c - 0x20], 0);
}

// The extended keys, each with its scan code plain and with Shift, Ctrl, Alt.
enum Extended { K_UP, K_DOWN, K_RIGHT, K_LEFT, K_HOME, K_END, K_PGUP, K_PGDN, K_INS, K_DEL,
                K_F1, K_F2, K_F3, K_F4, K_F5, K_F6, K_F7, K_F8, K_F9, K_F10, K_F11, K_F12,
                K_COUNT };
const std::uint8_t extended_scan[K_COUNT][4] = {
    // plain shift ctrl  alt
    {0x48, 0x48, 0x8D, 0x98}, {0x50, 0x50, 0x91, 0xA0}, {0x4D, 0x4D, 0x74, 0x9D},
    {0x4B, 0x4B, 0x73, 0x9B}, {0x47, 0x47, 0x77, 0x97}, {0x4F, 0x4F, 0x75, 0x9F},
    {0x49, 0x49, 0x84, 0x99}, {0x51, 0x51, 0x76, 0xA1}, {0x52, 0x52, 0x92, 0xA2},
    {0x53, 0x53, 0x93, 0xA3}, {0x3B, 0x54, 0x5E, 0x68}, {0x3C, 0x55, 0x5F, 0x69},
    {0x3D, 0x56, 0x60, 0x6A}, {0x3E, 0x57, 0x61, 0x6B}, {0x3F, 0x58, 0x62, 0x6C},
    {0x40, 0x59, 0x63, 0x6D}, {0x41, 0x5A, 0x64, 0x6E}, {0x42, 0x5B, 0x65, 0x6F},
    {0x43, 0x5C, 0x66, 0x70}, {0x44, 0x5D, 0x67, 0x71}, {0x85, 0x87, 0x89, 0x8B},
    {0x86, 0x88, 0x8A, 0x8C},
};

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl). The PC gives one
// code per key and shift state; Alt wins over Ctrl, Ctrl over Shift.
std::uint16_t extended_key(int k, int modifier) {
    int bits = modifier > 1 ? modifier - 1 : 0;
    int column = (bits & 2) ? 3 : (bits & 4) ? 2 : (bits & 1) ? 1 : 0;
    return key(extended_scan[k][column], 0);
}

int final_letter_key(std::uint8_t f) {
    switch (f) {
        case 'A': return K_UP;
        case 'B': return K_DOWN;
        case 'C': return K_RIGHT;
        case 'D': return K_LEFT;
        case 'H': return K_HOME;
        case 'F': return K_END;
        case 'P': return K_F1;
        case 'Q': return K_F2;
        case 'R': return K_F3;
        case 'S': return K_F4;
        default: return -1;
    }
}

int tilde_number_key(int n) {
    switch (n) {
        case 1: case 7: return K_HOME;
        case 2: return K_INS;
        case 3: return K_DEL;
        case 4: case 8: return K_END;
        case 5: return K_PGUP;
        case 6: return K_PGDN;
        case 11: return K_F1;
        case 12: return K_F2;
        case 13: return K_F3;
        case 14: return K_F4;
        case 15: return K_F5;
        case 17: return K_F6;
        case 18: return K_F7;
        case 19: return K_F8;
        case 20: return K_F9;
        case 21: return K_F10;
        case 23: return K_F11;
        case 24: return K_F12;
        default: return -1;
    }
}

constexpr DecodedKey WAIT{0, false, 0};
DecodedKey dropped(int used) { return DecodedKey{used, false, 0}; }
DecodedKey found(int used, std::uint16_t ax) { return DecodedKey{used, true, ax}; }

// CSI: ESC [ parameters intermediates final. `b` starts at the ESC.
DecodedKey decode_csi(const unsigned char* b, int n, bool complete) {
    if (n >= 3 && b[2] == '[') {  // Linux console: ESC [ [ A..E = F1..F5
        if (n < 4) return complete ? dropped(n) : WAIT;
        if (b[3] >= 'A' && b[3] <= 'E') return found(4, extended_key(K_F1 + (b[3] - 'A'), 1));
        return dropped(b[3] >= 0x40 && b[3] <= 0x7E ? 4 : 3);
    }
    int params[2] = {0, 0};
    int count = 0;
    bool plain = true;  // only digits and semicolons so far, and in range
    int i = 2;
    while (i < n && b[i] >= 0x30 && b[i] <= 0x3F) {
        if (b[i] >= '0' && b[i] <= '9') {
            if (count == 0) count = 1;
            if (count > 2 || params[count - 1] >= 1000)
                plain = false;  // no key has a third parameter or one of 5 digits
            else
                params[count - 1] = params[count - 1] * 10 + (b[i] - '0');
        } else if (b[i] == ';') {
            count = (count == 0 ? 1 : count) + 1;
        } else {
            plain = false;
        }
        ++i;
    }
    while (i < n && b[i] >= 0x20 && b[i] <= 0x2F) {
        plain = false;
        ++i;
    }
    if (i == n) {
        if (n >= MAX_SEQUENCE) return dropped(n);
        return complete ? dropped(n) : WAIT;
    }
    std::uint8_t f = b[i];
    if (f < 0x40 || f > 0x7E) return dropped(i);  // malformed: f starts the next key
    int used = i + 1;
    if (!plain) return dropped(used);
    if (count > 2) return dropped(used);
    int modifier = count >= 2 ? params[1] : 1;
    if (modifier < 1 || modifier > 16) return dropped(used);
    if (f == '~' && count == 1 && (params[0] == 200 || params[0] == 201)) {
        DecodedKey mark = dropped(used);
        mark.paste = params[0] == 200 ? PasteMark::BEGIN : PasteMark::END;
        return mark;
    }
    if (f == '~') {
        int k = tilde_number_key(params[0]);
        return k < 0 ? dropped(used) : found(used, extended_key(k, modifier));
    }
    if (f == 'Z') return found(used, key(0x0F, 0));  // Shift-Tab
    int k = final_letter_key(f);
    if (k < 0 || (count >= 1 && params[0] > 1)) return dropped(used);
    return found(used, extended_key(k, modifier));
}

// SS3: ESC O [modifier digits] final.
DecodedKey decode_ss3(const unsigned char* b, int n, bool complete) {
    int i = 2;
    int modifier = 0;
    while (i < n && b[i] >= '0' && b[i] <= '9') {
        if (modifier < 100) modifier = modifier * 10 + (b[i] - '0');
        ++i;
    }
    if (i == n) {
        if (n >= MAX_SEQUENCE) return dropped(n);
        return complete ? dropped(n) : WAIT;
    }
    std::uint8_t f = b[i];
    if (f < 0x40 || f > 0x7E) return dropped(i);
    int k = final_letter_key(f);
    if (k < 0 || modifier > 16) return dropped(i + 1);
    return found(i + 1, extended_key(k, modifier ? modifier : 1));
}

// OSC: ESC ] text, ended by BEL or by ESC \ (the string terminator).
DecodedKey decode_command_string(const unsigned char* b, int n, bool complete) {
    for (int i = 2; i < n; ++i) {
        if (b[i] == 0x07) return dropped(i + 1);
        if (b[i] == ESC) {
            if (i + 1 == n) break;  // the terminator may be on its way
            return dropped(b[i + 1] == '\\' ? i + 2 : i);
        }
    }
    if (complete || n >= MAX_COMMAND_STRING) return dropped(n);
    return WAIT;
}

DecodedKey decode_utf8(const unsigned char* b, int n, bool complete) {
    std::uint8_t lead = b[0];
    int len = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
            : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (len == 0) return found(1, key(0, lead));
    char32_t u = lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (int i = 1; i < len; ++i) {
        if (i == n) return complete ? found(1, key(0, lead)) : WAIT;
        if ((b[i] & 0xC0) != 0x80) return found(1, key(0, lead));
        u = (u << 6) | (b[i] & 0x3F);
    }
    int c = cp437_from_unicode(u);
    if (c < 128) return dropped(len);  // no PC character, or an overlong ASCII
    return found(len, key(0, static_cast<std::uint8_t>(c)));
}

}  // namespace

std::uint16_t ascii_key(std::uint8_t c) {
    if (c >= 0x20 && c < 0x7F) return key(printable_scan[c - 0x20], c);
    switch (c) {
        case 0: return key(0x03, 0);       // Ctrl-2
        case 8: case 0x7F: return key(0x0E, 8);  // Backspace
        case 9: return key(0x0F, 9);
        case 10: return key(0x1C, 10);     // Ctrl-Enter
        case 13: return key(0x1C, 13);
        case 0x1B: return key(0x01, 0x1B);
        case 0x1C: return KEY_CTRL_BREAK;  // Ctrl-\ stands for Ctrl-Break
        case 0x1D: return key(0x1B, 0x1D);
        case 0x1E: return key(0x07, 0x1E);
        case 0x1F: return key(0x0C, 0x1F);
        default:
            if (c >= 1 && c <= 26) return key(printable_scan['a' + c - 1 - 0x20], c);
            return key(0, c);
    }
}

DecodedKey decode_key(const unsigned char* b, int n, bool complete) {
    if (b[0] >= 0x80) return decode_utf8(b, n, complete);
    if (b[0] != ESC) return found(1, ascii_key(b[0]));
    if (n == 1) return complete ? found(1, ascii_key(ESC)) : WAIT;
    std::uint8_t c = b[1];
    if (c == '[') return decode_csi(b, n, complete);
    if (c == 'O') return decode_ss3(b, n, complete);
    if (c == ']') return decode_command_string(b, n, complete);
    if (c > 0x20 && c < 0x7F) return found(2, alt_key(c));
    if (c == 0x7F || c == 8) return found(2, key(0x0E, 0));  // Alt-Backspace
    if (c == 13) return found(2, key(0x1C, 0));              // Alt-Enter
    return found(1, ascii_key(ESC));  // ESC on its own; c is the next key
}

}  // namespace platform
