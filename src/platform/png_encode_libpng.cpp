// PNG encoding with libpng (the native builds; the WebAssembly build has
// its own encoder, platform/browser_png.cpp). libpng's own errors come back
// through its setjmp here.
#include <png.h>
#include <csetjmp>
#include "platform/png_encode.h"

namespace platform {

// Nothing of the caller's frame is live across libpng's longjmp.
bool png_encode_rgb(std::FILE* f, const PngRows& rows, int width) {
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

}  // namespace platform
