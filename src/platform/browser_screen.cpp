// Drawing the adapter into the page's framebuffer (see browser_screen.h).
#include "platform/browser_screen.h"
#include <cmath>
#include "platform/cga_pixels.h"
#include "platform/font8x8.h"

namespace platform {

namespace {

bool is_graphics(int mode) { return mode == 4 || mode == 5 || mode == 6; }

// 0xRRGGBB as the framebuffer's bytes R, G, B, 255 (a little-endian word).
std::uint32_t rgba(std::uint32_t rgb) {
    // Red moves to the lowest byte because that byte comes first in memory: 0xAA5500 becomes
    // 0xFF0055AA, stored as AA, 55, 00, FF.
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

bool cursor_on_screen(const Adapter& a) {
    return a.cursor_row >= 0 && a.cursor_row < TEXT_ROWS && a.cursor_col >= 0 &&
           a.cursor_col < TEXT_COLS;
}

void render_text(const Adapter& a, BlinkPhase phase, std::uint32_t* pixels) {
    for (int r = 0; r < TEXT_ROWS; ++r) {
        for (int c = 0; c < TEXT_COLS; ++c) {
            Cell cell = a.text[r][c];
            std::uint32_t fg = rgba(cga_rgb(cell.attr & 0x0F));
            // Only three bits choose the background, since bit 7 of the attribute is the blink
            // flag; backgrounds are therefore colours 0 to 7.
            std::uint32_t bg = rgba(cga_rgb((cell.attr >> 4) & 0x07));
            bool hidden = (cell.attr & 0x80) && !phase.blink_on;
            bool cursor = phase.cursor_on && r == a.cursor_row && c == a.cursor_col;
            const std::uint8_t* glyph = font8x8_glyph(cell.ch);
            for (int y = 0; y < GLYPH_SIZE; ++y) {
                std::uint8_t bits = hidden ? 0 : glyph[y];
                // Applied after the blink test, so the cursor still shows in the foreground colour
                // under a character that is hidden at that moment.
                if (cursor && y >= 6) bits = 0xFF;
                std::uint32_t* out = pixels + (r * GLYPH_SIZE + y) * FRAME_MAX_WIDTH + c * GLYPH_SIZE;
                for (int x = 0; x < GLYPH_SIZE; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
            }
        }
    }
}

void render_graphics(const Adapter& a, std::uint32_t* pixels) {
    int mode = a.video_mode;
    int width = cga_width(mode);
    std::uint32_t colours[4];
    // The palette is looked up once per frame rather than per pixel. Mode 6 pixels use only
    // entries 0 and 1.
    for (int v = 0; v < 4; ++v) colours[v] = rgba(cga_value_rgb(a, mode, v));
    // Rows are packed at the mode's own width, so a 320-pixel picture fills only the first half of
    // a 640 x 200 buffer. The reader must use frame_width as its stride.
    for (int y = 0; y < FRAME_HEIGHT; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = colours[cga_pixel_value(a, mode, x, y)];
}

}  // namespace

BlinkPhase blink_phase_at(double ms) {
    // At 600 ms this gives frame 36: 36 / 16 = 2 is even, so the cursor is on, and 36 / 32 = 1 is
    // odd, so blinking characters are off.
    auto frames = static_cast<long long>(std::floor(ms * 60.0 / 1000.0));
    return BlinkPhase{(frames / 16) % 2 == 0, (frames / 32) % 2 == 0};
}

int frame_width(const Adapter& a) {
    return is_graphics(a.video_mode) ? cga_width(a.video_mode) : FRAME_MAX_WIDTH;
}

// Must cover whatever render_text draws differently by phase, which is the cursor and cells with
// attribute bit 7; render_graphics takes no phase at all.
bool frame_blinks(const Adapter& a) {
    if (is_graphics(a.video_mode)) return false;
    if (cursor_on_screen(a)) return true;
    for (const auto& row : a.text)
        for (const Cell& cell : row)
            if (cell.attr & 0x80) return true;
    return false;
}

void frame_render(const Adapter& a, BlinkPhase phase, std::uint32_t* pixels) {
    if (is_graphics(a.video_mode))
        render_graphics(a, pixels);
    else
        render_text(a, phase, pixels);
}

}  // namespace platform
