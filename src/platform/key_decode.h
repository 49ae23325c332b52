// Turns the bytes a terminal sends for a key into the PC keyboard's AX value
// (AH scan code, AL character code; AL 0 for the extended keys).
//
// Keys: ASCII as on a US keyboard (Backspace and DEL both give the Backspace
// key 0E08h, Enter 1C0Dh); Ctrl-\ stands for Ctrl-Break (0000h); the NUL byte
// is Ctrl-2 (0300h); ESC followed by a character is Alt with that key; the
// VT100/xterm/Linux-console sequences for the cursor keys, Home, End, Page
// Up/Down, Insert, Delete, F1-F12 and Shift-Tab, with the xterm Shift, Alt
// and Ctrl modifiers; UTF-8 characters that code page 437 has give that code
// with scan 0 (as the PC's Alt-keypad entry does).
//
// Bad input never produces a wrong key: an unknown sequence, a malformed one,
// one with a parameter out of range (a modifier above 16, a number of five
// digits) and one cut short by a pause are dropped whole (so ESC [ and ESC O
// alone, which Alt-[ and Alt-Shift-O would send, give nothing); so is an
// operating-system command string, ESC ] up to BEL or ESC \ (a terminal's
// answer to a query, never a key); a character that code page 437 lacks is
// dropped; a byte that is not valid UTF-8 is taken as it is.
//
// ESC [ 200 ~ and ESC [ 201 ~, which a terminal in bracketed-paste mode sends
// around pasted text, are reported as marks, not keys.
#pragma once
#include <cstdint>

namespace platform {

enum class PasteMark : std::uint8_t { NONE, BEGIN, END };

struct DecodedKey {
    int used;           // bytes taken; 0: the bytes so far may be a prefix, wait
    bool has_key;       // false: the bytes were dropped (or were a paste mark)
    std::uint16_t ax;
    PasteMark paste = PasteMark::NONE;
};

// Decodes the first key of bytes[0..n), n >= 1. With `complete` no more bytes
// are about to follow (the escape pause ran out), so nothing waits.
DecodedKey decode_key(const unsigned char* bytes, int n, bool complete);

// The AX of an ASCII key (0 to 127) as a US keyboard gives it.
std::uint16_t ascii_key(std::uint8_t c);

// Longest escape sequence kept; a longer one is dropped.
inline constexpr int MAX_SEQUENCE = 32;
// Longest operating-system command string waited for; a longer one is
// dropped as far as it has come.
inline constexpr int MAX_COMMAND_STRING = 256;

}  // namespace platform
