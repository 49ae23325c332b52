// The PNG encoder of the screenshots (platform/png_writer.cpp): libpng in the
// native builds (png_encode_libpng.cpp), stored deflate blocks in the
// WebAssembly build (browser_png.cpp), which has no libpng.
#pragma once
#include <cstdint>
#include <cstdio>
#include "platform/cga_pixels.h"

namespace platform {

// CGA_HEIGHT rows of 8-bit RGB pixels, the first `width` of each in use.
using PngRows = std::uint8_t[CGA_HEIGHT][CGA_MAX_WIDTH * 3];

// Writes the rows as an 8-bit RGB PNG of width x CGA_HEIGHT pixels to `f`;
// false when writing fails.
bool png_encode_rgb(std::FILE* f, const PngRows& rows, int width);

}  // namespace platform
