// PNG output of the CGA screen with libpng: 8-bit RGB rows decoded from the
// video memory. Runs at exit or from tests, never inside the interpreter's
// non-local exits; libpng's own errors come back through its setjmp here.
#include "platform/png_writer.h"
#include <png.h>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/cga_pixels.h"

namespace platform {

namespace {

png_byte rows[CGA_HEIGHT][CGA_MAX_WIDTH * 3];

void fill_rows(const Adapter& a, int mode, int width) {
    for (int row = 0; row < CGA_HEIGHT; ++row) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = cga_pixel_rgb(a, mode, x, row);
            rows[row][3 * x] = static_cast<png_byte>(c >> 16);
            rows[row][3 * x + 1] = static_cast<png_byte>(c >> 8);
            rows[row][3 * x + 2] = static_cast<png_byte>(c);
        }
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
    const Adapter& a = adapter();
    int mode = cga_picture_mode(a);
    int width = cga_width(mode);
    fill_rows(a, mode, width);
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

namespace {

char screenshot_path[4096];

void write_screenshot() { platform::png_write_screen(screenshot_path); }

}  // namespace

void screenshot_at_exit(const char* path) {
    bool first = screenshot_path[0] == '\0';
    std::snprintf(screenshot_path, sizeof screenshot_path, "%s", path);
    if (first) std::atexit(write_screenshot);
}
