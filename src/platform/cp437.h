// Code page 437 <-> Unicode, and UTF-8 encoding for the terminal.
#pragma once
#include <cstdint>

namespace platform {

char32_t cp437_to_unicode(std::uint8_t c);
// The printable PC character (32-126, 128-255) showing u, or -1 when none.
int cp437_from_unicode(char32_t u);
// Writes u as UTF-8 into out (room for 4 bytes); returns the byte count.
int utf8_encode(char32_t u, char* out);

}  // namespace platform
