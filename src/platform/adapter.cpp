// The video services of the emulated adapter (INT 10h). Text is kept as 25
// rows of cells of character and attribute on page 0 in every mode. The
// graphics modes 4 to 6 have the 16 KiB of CGA memory besides, which the
// graphics code fills directly, and there the character services also paint
// each character's glyph into that memory (platform/cga_text.h) in the
// mode's text layout: 40 columns in modes 4 and 5, 80 in mode 6; the cells
// keep what was written, for the views. Every service keeps the cursor on
// the screen except 02h, which stores what it is given (the console clamps
// before calling it); writes at a cursor off the screen change nothing.
#include "platform/adapter.h"
#include <cstring>
#include "platform/backend.h"
#include "platform/cga_pixels.h"
#include "platform/cga_text.h"

namespace platform {

namespace {

Adapter the_adapter = [] {
    Adapter a{};
    for (auto& row : a.text)
        for (auto& cell : row) cell = Cell{0x20, 0x07};
    a.video_mode = 3;
    a.palette = 1;
    return a;
}();

bool graphics() { return cga_is_graphics(the_adapter.video_mode); }

// Columns of the current mode's text layout.
int columns() { return cga_text_columns(the_adapter.video_mode); }

std::uint8_t lo(std::uint16_t r) { return static_cast<std::uint8_t>(r & 0xFF); }
std::uint8_t hi(std::uint16_t r) { return static_cast<std::uint8_t>(r >> 8); }

void blank_rows(int top, int bottom, int left, int right, std::uint8_t attr) {
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) the_adapter.text[r][c] = Cell{0x20, attr};
}

// Functions 06h (up) and 07h (down): scrolls the window by `lines` (0 or at
// least the window's height blanks it), filling with `attr`; in a graphics
// mode the pixels move too, and the uncovered rows take the background.
void scroll_window(bool up, int lines, std::uint8_t attr, int top, int left, int bottom,
                   int right) {
    if (bottom >= TEXT_ROWS) bottom = TEXT_ROWS - 1;
    if (right >= columns()) right = columns() - 1;
    if (top > bottom || left > right) return;
    if (graphics()) cga_scroll(the_adapter, up, lines, top, left, bottom, right);
    int height = bottom - top + 1;
    if (lines == 0 || lines >= height) {
        blank_rows(top, bottom, left, right, attr);
        return;
    }
    int width = right - left + 1;
    if (up) {
        for (int r = top; r + lines <= bottom; ++r)
            std::memmove(&the_adapter.text[r][left], &the_adapter.text[r + lines][left],
                         width * sizeof(Cell));
        blank_rows(bottom - lines + 1, bottom, left, right, attr);
    } else {
        for (int r = bottom; r - lines >= top; --r)
            std::memmove(&the_adapter.text[r][left], &the_adapter.text[r - lines][left],
                         width * sizeof(Cell));
        blank_rows(top, top + lines - 1, left, right, attr);
    }
}

bool cursor_on_screen() {
    const Adapter& a = the_adapter;
    return a.cursor_row >= 0 && a.cursor_row < TEXT_ROWS && a.cursor_col >= 0 &&
           a.cursor_col < columns();
}

// A character and attribute into a cell, and onto the picture in a graphics
// mode.
void put_cell(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    the_adapter.text[row][col] = Cell{ch, attr};
    if (graphics()) cga_put_char(the_adapter, row, col, ch, attr);
}

// Function 0Eh. The character goes into the cell under the cursor, which
// keeps its attribute (in a graphics mode its glyph is painted in the colour
// `attr` gives, as function 09h paints it); bell, backspace, line feed and
// carriage return act instead of being written. Writing in the last column
// wraps to the next line, and moving below row 24 scrolls the screen up, the
// new line blank in the attribute of the cell the cursor was on (in the
// background colour in a graphics mode).
void teletype(std::uint8_t c, std::uint8_t attr_given) {
    Adapter& a = the_adapter;
    int cols = columns();
    if (a.cursor_row < 0) a.cursor_row = 0;
    if (a.cursor_row >= TEXT_ROWS) a.cursor_row = TEXT_ROWS - 1;
    if (a.cursor_col < 0) a.cursor_col = 0;
    if (a.cursor_col >= cols) a.cursor_col = cols - 1;
    int col_before = a.cursor_col;
    std::uint8_t attr = a.text[a.cursor_row][a.cursor_col].attr;
    bool down = false;
    switch (c) {
        case 7:
            break;
        case 8:
            if (a.cursor_col > 0) --a.cursor_col;
            break;
        case 10:
            down = true;
            break;
        case 13:
            a.cursor_col = 0;
            break;
        default:
            a.text[a.cursor_row][a.cursor_col].ch = c;
            if (graphics()) cga_put_char(a, a.cursor_row, a.cursor_col, c, attr_given);
            if (++a.cursor_col == cols) {
                a.cursor_col = 0;
                down = true;
            }
    }
    if (down && ++a.cursor_row == TEXT_ROWS) {
        a.cursor_row = TEXT_ROWS - 1;
        scroll_window(true, 1, attr, 0, 0, TEXT_ROWS - 1, cols - 1);
    }
    backend().teletype(c, attr, col_before);
}

// Function 00h: a mode change clears the screen and video memory and homes
// the cursor (bit 7 of AL keeps the memory, as later adapters allow). The
// colour register gets its power-on value for the mode: palette 1 on a black
// background, and a white foreground in mode 6. Leaving a graphics mode
// keeps its last picture for a screenshot.
void set_mode(std::uint8_t al) {
    Adapter& a = the_adapter;
    int mode = al & 0x7F;
    if (graphics()) cga_keep_picture(a);
    if (!(al & 0x80)) {
        blank_rows(0, TEXT_ROWS - 1, 0, TEXT_COLS - 1, 0x07);
        std::memset(a.cga, 0, sizeof a.cga);
    }
    a.video_mode = mode;
    a.cursor_row = 0;
    a.cursor_col = 0;
    a.palette = 1;
    a.background = mode == 6 ? 15 : 0;
    display_full_screen();
}

}  // namespace

Adapter& adapter() { return the_adapter; }

void display_int(VideoRegs& r) {
    Adapter& a = the_adapter;
    switch (hi(r.ax)) {
        case 0x00:
            set_mode(lo(r.ax));
            break;
        case 0x02:  // set cursor position (page 0 only)
            if (hi(r.bx) == 0) {
                a.cursor_row = hi(r.dx);
                a.cursor_col = lo(r.dx);
            }
            break;
        case 0x03:  // read cursor position; CX: the cursor shape, lines 6 and 7
            r.dx = static_cast<std::uint16_t>(((a.cursor_row & 0xFF) << 8) | (a.cursor_col & 0xFF));
            r.cx = 0x0607;
            break;
        case 0x06:
        case 0x07:
            scroll_window(hi(r.ax) == 0x06, lo(r.ax), hi(r.bx), hi(r.cx), lo(r.cx), hi(r.dx),
                          lo(r.dx));
            break;
        case 0x08:  // read character and attribute at the cursor
            if (cursor_on_screen() && graphics()) {
                std::uint8_t colour = 0;
                std::uint8_t ch = cga_read_char(a, a.cursor_row, a.cursor_col, &colour);
                r.ax = static_cast<std::uint16_t>((colour << 8) | ch);
            } else if (cursor_on_screen()) {
                Cell cell = a.text[a.cursor_row][a.cursor_col];
                r.ax = static_cast<std::uint16_t>((cell.attr << 8) | cell.ch);
            } else {
                r.ax = 0x0720;
            }
            break;
        case 0x09:  // write character and attribute CX times, cursor not moved
            if (cursor_on_screen()) {
                int cols = columns();
                int at = a.cursor_row * cols + a.cursor_col;
                for (int n = 0; n < r.cx && at < TEXT_ROWS * cols; ++n, ++at)
                    put_cell(at / cols, at % cols, lo(r.ax), lo(r.bx));
            }
            break;
        case 0x0B:  // colour register: BH 0 background (or foreground), BH 1 palette
            if (hi(r.bx) == 0)
                a.background = lo(r.bx) & 0x0F;
            else if (hi(r.bx) == 1)
                a.palette = lo(r.bx) & 1;
            break;
        case 0x0E:
            teletype(lo(r.ax), lo(r.bx));
            return;  // the backend has heard of it already
        case 0x0F:  // current mode: AL mode, AH columns, BH page
            r.ax = static_cast<std::uint16_t>((columns() << 8) | (a.video_mode & 0xFF));
            r.bx = static_cast<std::uint16_t>(r.bx & 0x00FF);
            return;
        default:
            return;
    }
    backend().changed();
}

std::uint16_t display_call(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx) {
    VideoRegs r{ax, bx, cx, dx};
    display_int(r);
    return r.ax;
}

void display_changed() { backend().changed(); }

void display_full_screen() { backend().full_screen(); }

}  // namespace platform
