// Characters painted into the CGA graphics modes (see cga_text.h). A cell's
// glyph row r lies in scan line 8 * row + r, whose bytes start at
// (line odd ? 2000h : 0) + (line div 2) * 80; a cell is 2 bytes wide in modes
// 4 and 5 (two bits a pixel) and 1 byte in mode 6.
#include "platform/cga_text.h"
#include <cstring>
#include "platform/font8x8.h"

namespace platform {

namespace {

constexpr int CELL_LINES = GLYPH_SIZE;

int line_offset(int line) { return (line & 1) * 0x2000 + (line >> 1) * 80; }

int cell_bytes(int mode) { return mode == 6 ? 1 : 2; }

// A glyph row in two bits a pixel: each set bit becomes `colour`.
std::uint16_t widen(std::uint8_t bits, int colour) {
    std::uint16_t out = 0;
    // Goes from the leftmost pixel (bit 7) down, so that pixel ends in the top two bits: bits C0h
    // in colour 2 give A000h.
    for (int i = 7; i >= 0; --i) {
        out = static_cast<std::uint16_t>(out << 2);
        if (bits & (1 << i)) out = static_cast<std::uint16_t>(out | (colour & 3));
    }
    return out;
}

// Which pixels of a two-bit row are not 0, as one bit each; and the first
// value found that is not 0.
std::uint8_t narrow(std::uint16_t pixels, std::uint8_t* colour) {
    std::uint8_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        int v = (pixels >> (2 * i)) & 3;
        bits = static_cast<std::uint8_t>(bits << 1);
        if (v) {
            bits |= 1;
            // Set only while still 0, so the first value found survives later pixels and later
            // rows. The caller must zero it before the first row of a cell.
            if (*colour == 0) *colour = static_cast<std::uint8_t>(v);
        }
    }
    return bits;
}

// Copies one character row between columns left and right, both included. Each of the eight scan
// lines is moved separately because neighbouring lines lie in different banks.
void copy_cell_rows(Adapter& a, int to_row, int from_row, int left, int right) {
    int bpc = cell_bytes(a.video_mode);
    for (int r = 0; r < CELL_LINES; ++r) {
        std::uint8_t* to = a.cga + line_offset(to_row * CELL_LINES + r) + left * bpc;
        const std::uint8_t* from = a.cga + line_offset(from_row * CELL_LINES + r) + left * bpc;
        std::memmove(to, from, static_cast<std::size_t>((right - left + 1) * bpc));
    }
}

void clear_cell_rows(Adapter& a, int top, int bottom, int left, int right) {
    int bpc = cell_bytes(a.video_mode);
    for (int row = top; row <= bottom; ++row)
        for (int r = 0; r < CELL_LINES; ++r)
            std::memset(a.cga + line_offset(row * CELL_LINES + r) + left * bpc, 0,
                        static_cast<std::size_t>((right - left + 1) * bpc));
}

}  // namespace

bool cga_is_graphics(int mode) { return mode == 4 || mode == 5 || mode == 6; }

int cga_text_columns(int mode) { return mode == 4 || mode == 5 ? 40 : TEXT_COLS; }

void cga_put_char(Adapter& a, int row, int col, std::uint8_t ch, std::uint8_t attr) {
    const std::uint8_t* glyph = font8x8_glyph(ch);
    bool xor_in = attr & 0x80;
    for (int r = 0; r < CELL_LINES; ++r) {
        std::uint8_t* p = a.cga + line_offset(row * CELL_LINES + r);
        if (a.video_mode == 6) {
            // With the colour bit clear the glyph counts as empty: a plain write blanks the cell,
            // and an XOR write leaves it as it was.
            std::uint8_t bits = (attr & 1) ? glyph[r] : 0;
            p[col] = xor_in ? static_cast<std::uint8_t>(p[col] ^ bits) : bits;
        } else {
            std::uint16_t w = widen(glyph[r], attr & 3);
            // The high byte holds the left four pixels and goes to the lower address. XORing the
            // same character and colour in twice restores the cell.
            auto hi = static_cast<std::uint8_t>(w >> 8), lo = static_cast<std::uint8_t>(w);
            p[2 * col] = xor_in ? static_cast<std::uint8_t>(p[2 * col] ^ hi) : hi;
            p[2 * col + 1] = xor_in ? static_cast<std::uint8_t>(p[2 * col + 1] ^ lo) : lo;
        }
    }
}

// Reduces the cell to one bit per pixel, whatever the colours, and compares that with the font. A
// character is thus recognised in any nonzero colour, but one XORed over other pixels may match
// nothing.
std::uint8_t cga_read_char(const Adapter& a, int row, int col, std::uint8_t* colour) {
    std::uint8_t cell[CELL_LINES];
    *colour = 0;
    bool any = false;
    for (int r = 0; r < CELL_LINES; ++r) {
        const std::uint8_t* p = a.cga + line_offset(row * CELL_LINES + r);
        if (a.video_mode == 6) {
            cell[r] = p[col];
            if (cell[r]) *colour = 1;
        } else {
            cell[r] = narrow(static_cast<std::uint16_t>((p[2 * col] << 8) | p[2 * col + 1]), colour);
        }
        any = any || cell[r] != 0;
    }
    // Answered before the search, as otherwise an empty cell would return the first code whose
    // glyph is blank, which need not be the space.
    if (!any) return 0x20;
    // Codes are tried in ascending order, so among characters with identical glyphs the lowest
    // code is returned.
    for (int code = 1; code < 256; ++code)
        if (std::memcmp(font8x8_glyph(static_cast<unsigned char>(code)), cell, CELL_LINES) == 0)
            return static_cast<std::uint8_t>(code);
    return 0;
}

void cga_scroll(Adapter& a, bool up, int lines, int top, int left, int bottom, int right) {
    int height = bottom - top + 1;
    // Past this test at least one row is kept, so the ranges cleared below stay inside the window.
    if (lines == 0 || lines >= height) {
        clear_cell_rows(a, top, bottom, left, right);
        return;
    }
    if (up) {
        // Works from the top down so that each source row is read before it is overwritten. For
        // rows 0 to 24 and one line, rows 1 to 24 move to 0 to 23 and row 24 is cleared.
        for (int row = top; row + lines <= bottom; ++row) copy_cell_rows(a, row, row + lines, left, right);
        clear_cell_rows(a, bottom - lines + 1, bottom, left, right);
    } else {
        // Scrolling down needs the opposite order: starting at the top would overwrite rows still
        // to be copied and repeat the first ones down the window.
        for (int row = bottom; row - lines >= top; --row) copy_cell_rows(a, row, row - lines, left, right);
        clear_cell_rows(a, top, top + lines - 1, left, right);
    }
}

}  // namespace platform
