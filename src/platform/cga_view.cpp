// The CGA screen on a terminal: each cell shows two pixels of a scaled
// picture, the upper one as the foreground of an upper-half block and the
// lower one as the background, in 24-bit colour. The view remembers what it
// last painted (video memory, colours, mode, terminal size and every cell),
// so a paint writes only the cells that changed, and throttled paints come at
// most every PAINT_INTERVAL_NS: drawing is never held up by the terminal.
//
// Scaling keeps thin lines: a picture pixel covers a box of screen pixels and
// shows the most frequent non-background value in it, the background only
// when the whole box is background.
#include "platform/cga_view.h"
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include "platform/cga_pixels.h"

namespace platform {

namespace {

constexpr long long PAINT_INTERVAL_NS = 40'000'000;  // 25 pictures a second at most
constexpr int MAX_ROWS = 200;                        // larger terminals use this much
constexpr int MAX_COLS = 400;
constexpr int OUT_SIZE = 1 << 16;                    // output is written in chunks

struct CellColours {
    std::uint32_t top, bottom;
};

bool showing = false;
long long last_paint_ns = 0;
int shown_rows = 0, shown_cols = 0, shown_mode = -1, shown_palette = -1, shown_background = -1;
std::uint8_t shown_cga[CGA_BYTES];
Cell shown_status[TEXT_COLS];
int shown_cursor_col = -1;
CellColours shown_cells[MAX_ROWS][MAX_COLS];
bool cell_valid[MAX_ROWS][MAX_COLS];

char out[OUT_SIZE];
int out_len = 0;
int out_fd = 1;

long long now_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Output to the standard output goes through its FILE, so that it stays in
// order with the terminal backend's own buffered output.
void out_flush() {
    if (out_fd == 1) {
        std::fwrite(out, 1, static_cast<size_t>(out_len), stdout);
        std::fflush(stdout);
        out_len = 0;
        return;
    }
    int done = 0;
    while (done < out_len) {
        ssize_t n = ::write(out_fd, out + done, static_cast<size_t>(out_len - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            break;  // the terminal is gone: drop the picture
        }
        done += static_cast<int>(n);
    }
    out_len = 0;
}

void out_text(const char* s) {
    int n = static_cast<int>(std::strlen(s));
    if (out_len + n > OUT_SIZE) out_flush();
    std::memcpy(out + out_len, s, static_cast<size_t>(n));
    out_len += n;
}

void out_format(const char* fmt, int a, int b, int c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    out_text(buf);
}

void out_colour(bool foreground, std::uint32_t rgb) {
    out_format(foreground ? "\x1b[38;2;%d;%d;%dm" : "\x1b[48;2;%d;%d;%dm",
               static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
               static_cast<int>(rgb & 0xFF));
}

void terminal_size(int fd, int* rows, int* cols) {
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        *rows = ws.ws_row;
        *cols = ws.ws_col;
    } else {
        *rows = TEXT_ROWS;
        *cols = TEXT_COLS;
    }
    if (*rows > MAX_ROWS) *rows = MAX_ROWS;
    if (*cols > MAX_COLS) *cols = MAX_COLS;
}

// The value shown by picture pixel (i, j) of a w x h picture.
int sample(const Adapter& a, int mode, int i, int j, int w, int h) {
    int sw = cga_width(mode);
    int x0 = i * sw / w, x1 = (i + 1) * sw / w;
    int y0 = j * CGA_HEIGHT / h, y1 = (j + 1) * CGA_HEIGHT / h;
    if (x1 <= x0) x1 = x0 + 1;
    if (y1 <= y0) y1 = y0 + 1;
    int counts[4] = {0, 0, 0, 0};
    for (int row = y0; row < y1; ++row)
        for (int x = x0; x < x1; ++x) ++counts[cga_pixel_value(a, mode, x, row)];
    int best = 0;
    for (int v = 1; v < 4; ++v)
        if (counts[v] > 0 && (best == 0 || counts[v] > counts[best])) best = v;
    return best;
}

bool picture_unchanged(const Adapter& a, int rows, int cols) {
    return rows == shown_rows && cols == shown_cols && a.video_mode == shown_mode &&
           a.palette == shown_palette && a.background == shown_background &&
           std::memcmp(a.cga, shown_cga, sizeof shown_cga) == 0;
}

bool status_unchanged(const Adapter& a) {
    return a.cursor_col == shown_cursor_col && a.cursor_row >= 0 && a.cursor_row < TEXT_ROWS &&
           std::memcmp(a.text[a.cursor_row], shown_status, sizeof shown_status) == 0;
}

void paint_picture(const Adapter& a, int rows, int cols) {
    int mode = a.video_mode;
    ViewLayout l = cga_view_layout(rows, cols);
    bool at_cursor = false;  // the terminal cursor is right after the last cell written
    bool have_colours = false;
    CellColours current{};
    for (int r = 0; r < (l.height + 1) / 2; ++r) {
        at_cursor = false;
        for (int c = 0; c < l.width; ++c) {
            int j = 2 * r;
            CellColours cell;
            cell.top = cga_value_rgb(a, mode, sample(a, mode, c, j, l.width, l.height));
            cell.bottom = j + 1 < l.height
                              ? cga_value_rgb(a, mode, sample(a, mode, c, j + 1, l.width, l.height))
                              : 0;
            int tr = l.top + r, tc = l.left + c;
            if (cell_valid[tr][tc] && shown_cells[tr][tc].top == cell.top &&
                shown_cells[tr][tc].bottom == cell.bottom) {
                at_cursor = false;
                continue;
            }
            if (!at_cursor) out_format("\x1b[%d;%dH", tr + 1, tc + 1, 0);
            if (cell.top == cell.bottom) {
                if (!have_colours || current.bottom != cell.bottom) out_colour(false, cell.bottom);
                current.bottom = cell.bottom;
                if (!have_colours) current.top = ~0u;
                out_text(" ");
            } else {
                if (!have_colours || current.top != cell.top) out_colour(true, cell.top);
                if (!have_colours || current.bottom != cell.bottom) out_colour(false, cell.bottom);
                current = cell;
                out_text("\xe2\x96\x80");  // upper half block
            }
            have_colours = true;
            at_cursor = true;
            shown_cells[tr][tc] = cell;
            cell_valid[tr][tc] = true;
        }
    }
}

// The last terminal line: the text row of the cursor, in the terminal's own
// colours, with the terminal cursor where the text cursor is.
void paint_status(const Adapter& a, int rows) {
    if (rows < 2) return;
    int row = a.cursor_row >= 0 && a.cursor_row < TEXT_ROWS ? a.cursor_row : 0;
    char line[TEXT_COLS + 1];
    for (int c = 0; c < TEXT_COLS; ++c) {
        std::uint8_t ch = a.text[row][c].ch;
        line[c] = ch >= 32 && ch < 127 ? static_cast<char>(ch) : ' ';
    }
    line[TEXT_COLS] = '\0';
    out_format("\x1b[0m\x1b[%d;1H", rows, 0, 0);
    out_text(line);
    out_text("\x1b[K");
    int col = a.cursor_col >= 0 && a.cursor_col < TEXT_COLS ? a.cursor_col : TEXT_COLS - 1;
    out_format("\x1b[%d;%dH\x1b[?25h", rows, col + 1, 0);
    std::memcpy(shown_status, a.text[row], sizeof shown_status);
    shown_cursor_col = a.cursor_col;
}

}  // namespace

ViewLayout cga_view_layout(int rows, int cols) {
    int avail_rows = rows > 1 ? rows - 1 : rows;
    int max_h = 2 * avail_rows;
    int w = cols, h = cols * 3 / 4;
    if (h > max_h) {
        h = max_h;
        w = h * 4 / 3;
    }
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    int cell_rows = (h + 1) / 2;
    return ViewLayout{(avail_rows - cell_rows) / 2, (cols - w) / 2, w, h};
}

bool cga_view_wanted() {
    int m = adapter().video_mode;
    return m == 4 || m == 5 || m == 6;
}

bool cga_view_showing() { return showing; }

void cga_view_paint(int fd, bool now) {
    if (!cga_view_wanted()) return;
    long long t = now_ns();
    if (!now && showing && t - last_paint_ns < PAINT_INTERVAL_NS) return;
    const Adapter& a = adapter();
    int rows, cols;
    terminal_size(fd, &rows, &cols);
    bool same_picture = showing && picture_unchanged(a, rows, cols);
    if (same_picture && status_unchanged(a)) return;
    out_fd = fd;
    out_text("\x1b[?25l");
    if (!showing || rows != shown_rows || cols != shown_cols || a.video_mode != shown_mode) {
        out_text("\x1b[0m\x1b[2J");
        std::memset(cell_valid, 0, sizeof cell_valid);
    }
    if (!same_picture) {
        paint_picture(a, rows, cols);
        std::memcpy(shown_cga, a.cga, sizeof shown_cga);
        shown_rows = rows;
        shown_cols = cols;
        shown_mode = a.video_mode;
        shown_palette = a.palette;
        shown_background = a.background;
    }
    paint_status(a, rows);
    out_flush();
    showing = true;
    last_paint_ns = t;
}

void cga_view_leave(int fd) {
    if (!showing) return;
    out_fd = fd;
    out_text("\x1b[0m\x1b[2J\x1b[H\x1b[?25h");
    out_flush();
    showing = false;
    shown_mode = -1;
    shown_cursor_col = -1;
}

}  // namespace platform
