// PNG output of the screen: 8-bit RGB rows decoded from the video memory, or
// drawn from the text cells with the 8 x 8 font, handed to the encoder
// (platform/png_encode.h). Runs at exit or from tests, never inside the
// interpreter's non-local exits.
#include "platform/png_writer.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include "platform/cga_pixels.h"
#include "platform/font8x8.h"
#include "platform/png_encode.h"

namespace platform {

namespace {

PngRows rows;

void put_rgb(int row, int x, std::uint32_t c) {
    rows[row][3 * x] = static_cast<std::uint8_t>(c >> 16);
    rows[row][3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
    rows[row][3 * x + 2] = static_cast<std::uint8_t>(c);
}

void fill_picture(const Adapter& a, int width) {
    for (int row = 0; row < CGA_HEIGHT; ++row)
        for (int x = 0; x < width; ++x) put_rgb(row, x, cga_pixel_rgb(a, a.video_mode, x, row));
}

// The 80 x 25 text cells in their attributes' colours: the foreground in
// the low four bits, the background in the next three.
void fill_text(const Adapter& a) {
    for (int r = 0; r < TEXT_ROWS; ++r)
        for (int c = 0; c < TEXT_COLS; ++c) {
            Cell cell = a.text[r][c];
            const std::uint8_t* glyph = font8x8_glyph(cell.ch);
            std::uint32_t fg = cga_rgb(cell.attr & 0x0F), bg = cga_rgb((cell.attr >> 4) & 0x07);
            for (int y = 0; y < GLYPH_SIZE; ++y)
                for (int x = 0; x < GLYPH_SIZE; ++x)
                    put_rgb(r * GLYPH_SIZE + y, c * GLYPH_SIZE + x,
                            (glyph[y] & (0x80 >> x)) ? fg : bg);
        }
}

}  // namespace

bool png_write_screen(const char* path) {
    const Adapter* picture = cga_picture();
    int width = picture ? cga_width(picture->video_mode) : TEXT_COLS * GLYPH_SIZE;
    if (picture)
        fill_picture(*picture, width);
    else
        fill_text(adapter());
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "morva: cannot write screenshot %s: %s\n", path, std::strerror(errno));
        return false;
    }
    bool ok = png_encode_rgb(f, rows, width);
    if (std::fclose(f) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "morva: cannot write screenshot %s\n", path);
    return ok;
}

}  // namespace platform
