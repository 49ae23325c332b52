// The keyboard as the console sees it: one code per key. A key with a
// character gives that character (1 to 255); Ctrl-Break gives -2, Ctrl-2 (the
// NUL key) 0, and every other key without a character (function keys, cursor
// keys, Alt combinations) its scan code with bit 7 set.
#pragma once
#include <cstdint>

int key_translate(std::uint16_t ax);
// The next key's code, waiting for one (INT 16h 00h).
int key_wait();
// The waiting key's code, left waiting, or -1 when none waits (INT 16h 01h).
int key_peek();
