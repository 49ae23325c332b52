// The keyboard buffer of the emulated machine: the keys the backend has
// decoded (AX values: AH scan code, AL character) that no program has read
// yet. Like the PC's it is small, and a key that finds it full is dropped.
#pragma once
#include <cstdint>

namespace platform {

inline constexpr int KEY_BUFFER_SIZE = 16;

bool key_buffer_put(std::uint16_t ax);  // false (key dropped) when full
bool key_buffer_full();
bool key_buffer_empty();
void key_buffer_clear();

// Text pasted at the terminal, as keys, held aside from the key buffer: the
// break-key poll (bios_key_status) never sees it, and a program waiting for
// a key (bios_read_key) takes it once the key buffer is empty, so each
// pasted line is read at its own prompt. Room for PASTE_SIZE keys; the rest
// of a longer paste is dropped.
inline constexpr int PASTE_SIZE = 1 << 16;
bool paste_put(std::uint16_t ax);  // false (key dropped) when full
bool paste_empty();
void paste_clear();

// A few AX values the backends produce.
inline constexpr std::uint16_t KEY_CTRL_C = 0x2E03;
inline constexpr std::uint16_t KEY_CTRL_Z = 0x2C1A;
inline constexpr std::uint16_t KEY_CTRL_BREAK = 0x0000;
inline constexpr std::uint16_t KEY_ENTER = 0x1C0D;

}  // namespace platform
