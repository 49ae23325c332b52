// PNG output of the screen with libpng: 8-bit RGB rows decoded from the
// video memory, or drawn from the text cells with the 8 x 8 font. Runs at
// exit or from tests, never inside the interpreter's non-local exits;
// libpng's own errors come back through its setjmp here.
#include "platform/png_writer.h"
#include <png.h>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/cga_pixels.h"
#include "platform/font8x8.h"

namespace platform {

namespace {

png_byte rows[CGA_HEIGHT][CGA_MAX_WIDTH * 3];

void put_rgb(int row, int x, std::uint32_t c) {
    rows[row][3 * x] = static_cast<png_byte>(c >> 16);
    rows[row][3 * x + 1] = static_cast<png_byte>(c >> 8);
    rows[row][3 * x + 2] = static_cast<png_byte>(c);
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

// Kept apart from png_write_screen so that nothing of that frame is live
// across libpng's longjmp.
bool write_png(std::FILE* f, int width) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), CGA_HEIGHT, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < CGA_HEIGHT; ++row) png_write_row(png, rows[row]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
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
    bool ok = write_png(f, width);
    if (std::fclose(f) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "morva: cannot write screenshot %s\n", path);
    return ok;
}

}  // namespace platform
