// What the CGA screen looks like: the pixels of the emulated video memory in
// the colours the adapter shows them in, for the terminal view and for
// screenshots. Pure functions of the adapter state; nothing here writes it.
#pragma once
#include <cstdint>
#include "platform/adapter.h"

namespace platform {

inline constexpr int CGA_HEIGHT = 200;
inline constexpr int CGA_MAX_WIDTH = 640;

// 0xRRGGBB of the sixteen colours of the CGA's RGBI output.
std::uint32_t cga_rgb(int colour);

// Width in pixels of a graphics mode: 640 for mode 6, else 320.
int cga_width(int mode);

// The value (0 to 3 in modes 4 and 5, 0 or 1 in mode 6) of pixel (x, row)
// of the video memory read in `mode`, row 0 at the top.
int cga_pixel_value(const Adapter& a, int mode, int x, int row);
// The colour a pixel value shows in `mode` with the adapter's palette and
// background.
std::uint32_t cga_value_rgb(const Adapter& a, int mode, int value);

// The colour of pixel (x, row) of the picture that `mode` (4, 5 or 6) makes
// of the video memory, row 0 at the top.
std::uint32_t cga_pixel_rgb(const Adapter& a, int mode, int x, int row);

// The graphics picture a screenshot shows: the adapter itself while it is in
// a graphics mode (4, 5 or 6), else the picture it last left such a mode
// with, else none (null: the text screen is to be shown).
const Adapter* cga_picture();
// Keeps the adapter's picture as the last graphics picture (the video
// firmware calls it before leaving a graphics mode).
void cga_keep_picture(const Adapter& a);
// Forgets the kept picture (power-on).
void cga_forget_picture();

}  // namespace platform
