// The keyboard as the console sees it: one code per key. A key with a
// character gives that character (1 to 255); Ctrl-Break gives -2, Ctrl-2 (the
// NUL key) 0, and every other key without a character (function keys, cursor
// keys, Alt combinations) its scan code with bit 7 set.
#pragma once
#include <cstdint>

// The codes of the keys the console and its line editor act on.
inline constexpr int KEY_CTRL_B = 2;    // break: the break loop
inline constexpr int KEY_CTRL_C = 3;    // back to the top level
inline constexpr int KEY_CTRL_G = 7;    // CLEAN-UP in a break loop
inline constexpr int KEY_BACKSPACE = 8; // Ctrl-H
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_CTRL_P = 16;   // CONTINUE in a break loop
inline constexpr int KEY_CTRL_Z = 26;   // end of input
inline constexpr int KEY_DEL = 127;

int key_translate(std::uint16_t ax);
// The next key's code, waiting for one (INT 16h 00h).
int key_wait();
// The waiting key's code, left waiting, or -1 when none waits (INT 16h 01h).
int key_peek();
