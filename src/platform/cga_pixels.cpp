// Decoding of the CGA's interlaced video memory into colours. Mode 4 shows
// the background colour and the three colours of palette 0 (green, red,
// brown) or 1 (cyan, magenta, white); mode 5 (colour burst off) shows cyan,
// red and white on an RGB monitor; mode 6 shows the colour set with the
// background call as foreground on black.
#include "platform/cga_pixels.h"

namespace platform {

namespace {

constexpr std::uint32_t rgbi[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The RGBI colours of pixel values 1 to 3 in the three four-colour sets.
constexpr int palette0[3] = {2, 4, 6};
constexpr int palette1[3] = {3, 5, 7};
constexpr int mode5_set[3] = {3, 4, 7};

Adapter kept;  // the last picture a graphics mode was left with
bool have_kept = false;

}  // namespace

std::uint32_t cga_rgb(int colour) { return rgbi[colour & 0x0F]; }

int cga_width(int mode) { return mode == 6 ? 640 : 320; }

int cga_pixel_value(const Adapter& a, int mode, int x, int row) {
    int base = (row % 2 ? 0x2000 : 0) + (row / 2) * 80;
    if (mode == 6) return (a.cga[base + x / 8] >> (7 - x % 8)) & 1;
    return (a.cga[base + x / 4] >> (6 - 2 * (x % 4))) & 3;
}

std::uint32_t cga_value_rgb(const Adapter& a, int mode, int value) {
    if (mode == 6) return value ? cga_rgb(a.background) : rgbi[0];
    if (value == 0) return cga_rgb(a.background);
    const int* set = mode == 5 ? mode5_set : a.palette ? palette1 : palette0;
    return rgbi[set[(value - 1) & 3]];
}

std::uint32_t cga_pixel_rgb(const Adapter& a, int mode, int x, int row) {
    return cga_value_rgb(a, mode, cga_pixel_value(a, mode, x, row));
}

const Adapter* cga_picture() {
    const Adapter& a = adapter();
    if (a.video_mode == 4 || a.video_mode == 5 || a.video_mode == 6) return &a;
    return have_kept ? &kept : nullptr;
}

void cga_keep_picture(const Adapter& a) {
    kept = a;
    have_kept = true;
}

void cga_forget_picture() { have_kept = false; }

}  // namespace platform
