// The 8 x 8 glyphs of the PC character set (code page 437).
#pragma once
#include <cstdint>

namespace platform {

// The glyph of `code`: 8 bytes, top row first, bit 7 the leftmost pixel.
const std::uint8_t* font8x8_glyph(unsigned char code);

}  // namespace platform
