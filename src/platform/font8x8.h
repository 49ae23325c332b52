// The 8 x 8 character set that the emulated firmware paints into the CGA
// graphics modes, and that screenshots and views of the text screen render
// with: one glyph for each of the 256 codes of code page 437.
#pragma once
#include <cstdint>

namespace platform {

inline constexpr int GLYPH_SIZE = 8;  // pixels a side, and bytes a glyph

// The glyph of `code`: 8 bytes, the top row first; bit 7 is the leftmost
// pixel. Codes 0, 32 and 255 are blank.
const std::uint8_t* font8x8_glyph(unsigned char code);

}  // namespace platform

// The same, for callers outside the platform layer.
using platform::font8x8_glyph;
