// Helpers for the graphics tests: a fresh machine, and the pixels of video
// memory read back with the adapter's row layout worked out independently
// of the drawing code.
#pragma once
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include "pc/graphics.h"
#include "platform/adapter.h"
#include "platform/headless.h"

namespace gfx_test {

using Pixel = std::pair<int, int>;  // (x, y), y counted from the bottom
using PixelSet = std::set<Pixel>;

inline void fresh_machine() {
    platform::headless_reset();
    graphics_reset();
}

// Offset of the byte row holding pixel row y (y = 0 is the bottom row).
inline int row_base(int y) {
    int screen_row = 199 - y;
    return (screen_row & 1) * 0x2000 + (screen_row >> 1) * 80;
}

inline int value4(int x, int y) {
    std::uint8_t b = platform::adapter().cga[row_base(y) + x / 4];
    return (b >> (6 - 2 * (x % 4))) & 3;
}

inline int value2(int x, int y) {
    std::uint8_t b = platform::adapter().cga[row_base(y) + x / 8];
    return (b >> (7 - x % 8)) & 1;
}

// Every pixel that is not 0, in the layout of the current mode.
inline PixelSet lit_pixels() {
    bool wide = platform::adapter().video_mode == 6;
    PixelSet s;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < (wide ? 640 : 320); ++x)
            if ((wide ? value2(x, y) : value4(x, y)) != 0) s.insert({x, y});
    return s;
}

inline int nonzero_bytes() {
    int n = 0;
    for (std::uint8_t b : platform::adapter().cga) n += b != 0;
    return n;
}

inline void clear_memory() { std::memset(platform::adapter().cga, 0, platform::CGA_BYTES); }

}  // namespace gfx_test
