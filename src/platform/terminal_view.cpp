// The terminal views (see terminal_view.h).
//
// The terminal is asked for bracketed paste (pasted text comes between two
// marks, see terminal.cpp) while the program has it, and asked to stop
// whenever it is handed back.
//
// Cell looks: text attribute 07h is the terminal's normal text and 70h its
// inverse; any other attribute gets the PC colours it names. Characters are
// the code page 437 glyphs in UTF-8. In the graphics modes the full-screen
// view hands the terminal to the CGA picture (platform/cga_view.cpp), which
// writes straight to the terminal: stdout is flushed before it paints.
#include "platform/terminal_view.h"
#include <sys/ioctl.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include "platform/adapter.h"
#include "platform/cga_view.h"
#include "platform/cp437.h"

namespace platform {

namespace {

constexpr std::uint8_t DEFAULT_COLOR = 0xFF;
constexpr const char* PASTE_ON = "\x1b[?2004h";
constexpr const char* PASTE_OFF = "\x1b[?2004l";

struct Look {
    char32_t glyph;
    std::uint8_t fg, bg;  // PC colour 0-15, or DEFAULT_COLOR
    bool inverse;
    bool operator==(const Look&) const = default;
};
constexpr Look DEFAULT_LOOK{U' ', DEFAULT_COLOR, DEFAULT_COLOR, false};
constexpr Look UNKNOWN_LOOK{0xFFFFFFFF, 0, 0, false};

char out_buffer[1 << 16];
bool full_screen = false;
bool left = false;       // view_leave ran and no view_reenter since
bool dirty = false;
volatile std::sig_atomic_t resized = 0;
Look shown[TEXT_ROWS][TEXT_COLS];
int term_rows = TEXT_ROWS, term_cols = TEXT_COLS;
Look style = DEFAULT_LOOK;     // the colours in force on the terminal
bool style_known = false;

// PC colour numbers -> ANSI colour numbers.
const int ansi_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void put(const char* s) { std::fputs(s, stdout); }

void put_glyph(char32_t u) {
    char buf[4];
    std::fwrite(buf, 1, utf8_encode(u, buf), stdout);
}

void put_color(char* p, int base_dark, int base_bright, std::uint8_t pc) {
    int a = ansi_of_pc[pc & 7];
    std::sprintf(p + std::strlen(p), ";%d", (pc & 8) ? base_bright + a : base_dark + a);
}

void set_style(const Look& look) {
    if (style_known && look.fg == style.fg && look.bg == style.bg && look.inverse == style.inverse)
        return;
    char seq[32] = "\x1b[0";
    if (look.inverse) std::strcat(seq, ";7");
    if (look.fg != DEFAULT_COLOR) put_color(seq, 30, 90, look.fg);
    if (look.bg != DEFAULT_COLOR) put_color(seq, 40, 100, look.bg);
    std::strcat(seq, "m");
    put(seq);
    style = look;
    style_known = true;
}

Look text_look(Cell cell) {
    Look look{cp437_to_unicode(cell.ch), DEFAULT_COLOR, DEFAULT_COLOR, false};
    if (cell.attr == 0x07) return look;
    if (cell.attr == 0x70) {
        look.inverse = true;
        return look;
    }
    std::uint8_t fg = cell.attr & 0x0F, bg = (cell.attr >> 4) & 0x07;
    if (fg != 7) look.fg = fg;
    if (bg != 0) look.bg = bg;
    return look;
}

bool graphics_mode() { return cga_view_wanted(); }

Look cell_look(int r, int c) { return text_look(adapter().text[r][c]); }

int shown_cursor_row = -1, shown_cursor_col = -1;

bool dirty_cursor() {
    return adapter().cursor_row != shown_cursor_row || adapter().cursor_col != shown_cursor_col;
}

void query_size() {
    winsize ws{};
    if (ioctl(1, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        term_rows = ws.ws_row;
        term_cols = ws.ws_col;
    }
}

void forget_shown() {
    shown_cursor_row = shown_cursor_col = -1;
    for (auto& row : shown)
        for (auto& look : row) look = UNKNOWN_LOOK;
    style_known = false;
    dirty = true;
}

void move_to(int r, int c) {
    char seq[32];
    std::snprintf(seq, sizeof seq, "\x1b[%d;%dH", r + 1, c + 1);
    put(seq);
}

void render() {
    if (graphics_mode()) {
        std::fflush(stdout);
        cga_view_paint(1, true);
        dirty = false;
        return;
    }
    if (cga_view_showing()) {  // back in a text mode: the text is painted anew
        std::fflush(stdout);
        cga_view_leave(1);
        forget_shown();
    }
    if (resized) {
        resized = 0;
        query_size();
        put("\x1b[0m\x1b[2J");
        forget_shown();
    }
    if (!dirty) return;
    dirty = false;
    int rows = term_rows < TEXT_ROWS ? term_rows : TEXT_ROWS;
    int cols = term_cols < TEXT_COLS ? term_cols : TEXT_COLS;
    bool hidden = false;
    int at_r = -1, at_c = -1;  // where the terminal's cursor is, when known
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            Look want = cell_look(r, c);
            if (want == shown[r][c]) continue;
            if (!hidden) {
                put("\x1b[?25l");
                hidden = true;
            }
            if (at_r != r || at_c != c) move_to(r, c);
            set_style(want);
            put_glyph(want.glyph);
            shown[r][c] = want;
            at_r = r;
            at_c = c + 1;
            if (at_c >= term_cols) at_r = -1;
        }
    if (!hidden && !dirty_cursor()) return;
    const Adapter& a = adapter();
    int cr = a.cursor_row < rows ? a.cursor_row : rows - 1;
    int cc = a.cursor_col < cols ? a.cursor_col : cols - 1;
    move_to(cr < 0 ? 0 : cr, cc < 0 ? 0 : cc);
    put("\x1b[?25h");
    shown_cursor_row = a.cursor_row;
    shown_cursor_col = a.cursor_col;
}

}  // namespace

void view_start() {
    std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    query_size();
    put(PASTE_ON);
}

namespace {

// The line view's idea of where the terminal's cursor is, as a cell of the
// emulated screen: where the teletype left the adapter's cursor. A cursor
// set elsewhere (a line editor moving within its line) is followed by
// relative moves, so the terminal's history above is left alone.
int line_row = 0, line_col = 0;

void follow_cursor() {
    const Adapter& a = adapter();
    if (a.cursor_row == line_row && a.cursor_col == line_col) return;
    char seq[32];
    int rows = a.cursor_row - line_row;
    if (rows != 0) {
        std::snprintf(seq, sizeof seq, "\x1b[%d%c", rows < 0 ? -rows : rows, rows < 0 ? 'A' : 'B');
        put(seq);
    }
    std::snprintf(seq, sizeof seq, "\x1b[%dG", a.cursor_col + 1);
    put(seq);
    line_row = a.cursor_row;
    line_col = a.cursor_col;
}

void note_line_cursor() {
    line_row = adapter().cursor_row;
    line_col = adapter().cursor_col;
}

}  // namespace

void view_teletype(std::uint8_t c, std::uint8_t attr, int col_before) {
    if (full_screen) {
        dirty = true;
        return;
    }
    note_line_cursor();
    char seq[32];
    switch (c) {
        case 7:
            put("\a");
            return;
        case 8:
            if (col_before > 0) put("\b");
            return;
        case 10:
            set_style(DEFAULT_LOOK);
            put("\n");  // the terminal adds the carriage return
            if (col_before > 0) {
                std::snprintf(seq, sizeof seq, "\x1b[%dG", col_before + 1);
                put(seq);
            }
            return;
        case 13:
            put("\r");
            return;
        default:
            set_style(text_look(Cell{c, attr}));
            put_glyph(cp437_to_unicode(c));
            if (col_before == TEXT_COLS - 1) {
                set_style(DEFAULT_LOOK);
                put("\r\n");
            }
    }
}

void view_changed() {
    dirty = true;
    if (!full_screen && !left) follow_cursor();
}

void view_enter_full_screen() {
    if (full_screen) return;
    full_screen = true;
    put("\x1b[0m\x1b[?1049h\x1b[H\x1b[2J");
    query_size();
    forget_shown();
}

bool view_is_full_screen() { return full_screen; }

void view_note_resize() { resized = 1; }

void view_flush() {
    if (full_screen && !left) render();
    std::fflush(stdout);
}

void view_leave() {
    view_flush();
    if (left) return;
    left = true;
    if (cga_view_showing()) cga_view_leave(1);
    put(full_screen ? "\x1b[0m\x1b[?25h\x1b[?1049l" : "\x1b[0m");
    put(PASTE_OFF);
    style_known = false;
    std::fflush(stdout);
}

void view_reenter() {
    if (!left) return;
    left = false;
    put(PASTE_ON);
    if (full_screen) {
        put("\x1b[?1049h\x1b[H\x1b[2J");
        query_size();
        forget_shown();
    }
    view_flush();
}

void view_after_stop() {
    style_known = false;
    if (left) return;  // during DOS, view_reenter will do it
    put(PASTE_ON);
    if (!full_screen) return;
    put("\x1b[?1049h\x1b[H\x1b[2J");
    query_size();
    forget_shown();
    if (cga_view_showing()) {
        std::fflush(stdout);
        cga_view_leave(1);
    }
}

const char* view_emergency_reset() {
    return full_screen ? "\x1b[0m\x1b[?25h\x1b[?1049l\x1b[?2004l" : "\x1b[0m\x1b[?25h\x1b[?2004l";
}

}  // namespace platform
