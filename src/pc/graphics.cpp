// The drawing state and the pixel, line and circle routines of the two CGA
// graphics modes.
//
// Every pixel goes through plot_at, which drops points off the screen before
// computing an address, so video memory is only ever written at
// row_offsets[y] + x / 4 (or x / 8) with x <= max_x <= 639 and y < 200:
// inside the 16 KiB. Lines and circles work on 32-bit coordinates inside,
// so a figure near the ends of the 16-bit range is clipped, never wrapped.
#include "pc/graphics.h"
#include "platform/adapter.h"

PlotRoutine plot_routine = PlotRoutine::plot_none;
std::uint16_t max_x = 0;
std::uint8_t draw_color = 1;
std::int16_t aspect_num = 6;
std::int16_t aspect_den = 5;

// ---- tables ------------------------------------------------------------------

namespace {

// Entry y is screen row 199 - y: even rows in the first bank, odd rows in
// the second, 80 bytes each.
constexpr std::array<std::uint16_t, GRAPHICS_ROWS> make_row_offsets() {
    std::array<std::uint16_t, GRAPHICS_ROWS> t{};
    for (int y = 0; y < GRAPHICS_ROWS; ++y) {
        int row = GRAPHICS_ROWS - 1 - y;
        t[y] = static_cast<std::uint16_t>((row % 2 ? CGA_ODD_BANK : 0) + (row / 2) * CGA_ROW_BYTES);
    }
    return t;
}

}  // namespace

const std::array<std::uint16_t, GRAPHICS_ROWS> row_offsets = make_row_offsets();
const std::array<std::uint8_t, 4> mask4_clear = {0x3F, 0xCF, 0xF3, 0xFC};
const std::array<std::uint8_t, 8> mask2_set = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
const std::array<std::uint8_t, 8> mask2_clear = {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE};

void graphics_reset() {
    plot_routine = PlotRoutine::plot_none;
    max_x = 0;
    draw_color = 1;
    aspect_num = 6;
    aspect_den = 5;
}

// ---- modes and colours ---------------------------------------------------------

namespace {

void bios_set_mode(int n) {
    platform::display_call(static_cast<std::uint16_t>(n & 0xFF), 0, 0, 0);  // AH = 00h
}

}  // namespace

void select_mode(std::int16_t n) {
    switch (n) {
    case 3: case 'L': case 'l':
        bios_set_mode(3);
        break;
    case 4: case 'M': case 'm':
        plot_routine = PlotRoutine::plot_4color;
        aspect_num = 6;
        aspect_den = 5;
        max_x = 319;
        bios_set_mode(4);
        break;
    case 6: case 'H': case 'h':
        plot_routine = PlotRoutine::plot_2color;
        aspect_num = 4;
        aspect_den = 1;
        max_x = 639;
        bios_set_mode(6);
        break;
    case 0: case 1: case 2: case 5:
        bios_set_mode(n);
        break;
    default:
        return;  // not a mode: nothing at all
    }
}

std::uint8_t color_code(std::int16_t c) {
    switch (c) {
    case 1: case 'C': case 'G': case 'c': case 'g': return 1;
    case 2: case 'M': case 'R': case 'm': case 'r': return 2;
    case 3: case 'W': case 'Y': case 'w': case 'y': return 3;
    default: return 0;
    }
}

void set_colors(std::int16_t color, std::int16_t palette, std::int16_t background) {
    draw_color = color_code(color);
    // INT 10h 0Bh, BH = 1: the mode-4 palette.
    platform::display_call(0x0B00, palette != 0 ? 0x0101 : 0x0100, 0, 0);
    // INT 10h 0Bh, BH = 0: the background colour. Only the low four bits
    // name a colour; keeping BH at 0 stops a value above 255 from turning
    // this into a palette call.
    platform::display_call(0x0B00, static_cast<std::uint16_t>(background & 0x0F), 0, 0);
}

// ---- points ----------------------------------------------------------------------

namespace {

inline void plot_at(std::int32_t x, std::int32_t y) {
    if (x < 0 || x > max_x || y < 0 || y >= GRAPHICS_ROWS) return;
    std::uint8_t* cga = platform::adapter().cga;
    switch (plot_routine) {
    case PlotRoutine::plot_none:
        return;
    case PlotRoutine::plot_4color: {
        std::uint8_t& b = cga[row_offsets[y] + x / 4];
        int k = x % 4;
        b = static_cast<std::uint8_t>((b & mask4_clear[k]) | (draw_color << (6 - 2 * k)));
        return;
    }
    case PlotRoutine::plot_2color: {
        std::uint8_t& b = cga[row_offsets[y] + x / 8];
        int k = x % 8;
        b = draw_color != 0 ? (b | mask2_set[k]) : (b & mask2_clear[k]);
        return;
    }
    }
}

// Bresenham from the end with the smaller x; a sloped line leaves out its
// other end, a horizontal or vertical one has both.
void line_at(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (plot_routine == PlotRoutine::plot_none) return;
    if (x1 > x2) {
        std::int32_t t = x1; x1 = x2; x2 = t;
        t = y1; y1 = y2; y2 = t;
    }
    if (x1 == x2) {
        std::int32_t lo = y1 < y2 ? y1 : y2, hi = y1 < y2 ? y2 : y1;
        for (std::int32_t y = lo; y <= hi; ++y) plot_at(x1, y);
        return;
    }
    std::int32_t dx = x2 - x1;
    if (y1 == y2) {
        for (std::int32_t x = x1; x <= x2; ++x) plot_at(x, y1);
        return;
    }
    std::int32_t sy = y2 > y1 ? 1 : -1;
    std::int32_t dy = y2 > y1 ? y2 - y1 : y1 - y2;
    std::int32_t x = x1, y = y1;
    if (dx > dy) {
        std::int32_t e = 2 * dy - dx;
        for (std::int32_t i = 0; i < dx; ++i) {
            plot_at(x, y);
            ++x;
            if (e >= 0) { y += sy; e += 2 * dy - 2 * dx; } else { e += 2 * dy; }
        }
    } else {
        std::int32_t e = 2 * dx - dy;
        for (std::int32_t i = 0; i < dy; ++i) {
            plot_at(x, y);
            y += sy;
            if (e >= 0) { ++x; e += 2 * dx - 2 * dy; } else { e += 2 * dx; }
        }
    }
}

}  // namespace

void plot_point(std::int16_t x, std::int16_t y) { plot_at(x, y); }

// Both ends keep their signed values: the end points are ordered by signed x,
// so an end left of the screen still gives the straight line between them,
// clipped at the edge. For ends with x >= 0 this is the unsigned order.
void draw_line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    line_at(x1, y1, x2, y2);
}

// ---- circles ---------------------------------------------------------------------

namespace {

// Fixed point with 1/1024 pixel as the unit.
constexpr std::int64_t FIX_ONE = 1024;

// The whole pixel nearest to V, and never below 0.
inline std::int64_t pix(std::int64_t v) {
    std::int64_t p = (v + FIX_ONE / 2) >> 10;  // floor
    return p < 0 ? 0 : p;
}

struct Mirror {
    std::int32_t cx, cy;
    void segments(std::int64_t px, std::int64_t py, std::int64_t nx, std::int64_t ny) const {
        static constexpr int signs[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        for (const auto& st : signs) {
            line_at(static_cast<std::int32_t>(cx + st[0] * px), static_cast<std::int32_t>(cy + st[1] * py),
                    static_cast<std::int32_t>(cx + st[0] * nx), static_cast<std::int32_t>(cy + st[1] * ny));
        }
    }
};

// 1024 * num / den rounded to the nearest integer.
inline std::int64_t scale_factor(std::int64_t num, std::int64_t den) {
    return (2048 * num / den + 1) / 2;
}

// The largest ratio the fixed-point steps are made for; a flatter or taller
// ellipse is drawn with this ratio.
constexpr std::int64_t MAX_ASPECT = 31;

}  // namespace

// The ellipse x^2 + (a/b) y^2 = r^2: phase 1 steps y by whole pixels along
// the steep part near the horizontal axis, phase 2 steps x along the flat
// part near the vertical axis; each step draws the four mirror images of
// the segment from the previous point.
void draw_circle(std::int16_t cx, std::int16_t cy, std::int16_t radius) {
    if (radius == 0) {
        plot_point(cx, cy);
        return;
    }
    if (plot_routine == PlotRoutine::plot_none) return;
    std::int64_t a = aspect_num, b = aspect_den;
    if (a <= 0 || b <= 0) return;  // no ellipse for such a ratio
    std::int64_t kx, ky;
    if (a > MAX_ASPECT * b) {
        kx = scale_factor(1, MAX_ASPECT);
        ky = scale_factor(MAX_ASPECT, 1);
    } else if (b > MAX_ASPECT * a) {
        kx = scale_factor(MAX_ASPECT, 1);
        ky = scale_factor(1, MAX_ASPECT);
    } else {
        kx = scale_factor(b, a);
        ky = scale_factor(a, b);
    }
    const Mirror m{cx, cy};
    std::int64_t r = radius < 0 ? -static_cast<std::int64_t>(radius) : radius;

    // Phase 1.
    std::int64_t big_x = FIX_ONE * r;
    std::int64_t y = 0, x = pix(big_x);
    std::int64_t px = x, py = 0;
    for (;;) {
        x = pix(big_x);
        m.segments(px, py, x, y);
        px = x;
        py = y;
        if (x == 0) return;  // the vertical axis is reached: the figure is closed
        ++y;
        std::int64_t step = y * ky / x;
        if (step >= ky) break;
        big_x -= step;
    }

    // Phase 2.
    std::int64_t big_y = FIX_ONE * y;
    x = px - 1;
    for (;;) {
        std::int64_t ny = pix(big_y);
        m.segments(px, py, x, ny);
        px = x;
        py = ny;
        if (x < 0 || ny == 0) return;
        --x;
        big_y += x * kx / ny;
    }
}
