// The --edit line editor (see line_editor.h). The line is kept apart from
// the screen and redrawn from the first character that changed: the cursor
// goes to that character's cell (INT 10h 02h), the rest of the line is
// written with screen_putc, blanks cover what is left of the line shown
// before, and the cursor goes back to its place. A tab shows as blanks to
// the next multiple of 8 of the console's output column, as in the PC
// editor. Writing at the bottom row scrolls the screen, so after each
// redraw the line's first row is worked out again from where the cursor is.
#include "pc/line_editor.h"
#include <cstring>
#include "pc/history.h"
#include "pc/keys.h"
#include "pc/screen.h"
#include "platform/adapter.h"

namespace {

// Scan codes of the keys the editor takes that have no character.
constexpr int SCAN_HOME = 0x47, SCAN_UP = 0x48, SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D,
              SCAN_END = 0x4F, SCAN_DOWN = 0x50, SCAN_DELETE = 0x53;
constexpr int CTRL_A = 1, CTRL_E = 5, CTRL_K = 11, CTRL_U = 21, CTRL_W = 23;

bool enabled = false;

std::uint8_t text[HISTORY_LINE_SIZE];
int len = 0, pos = 0, room = 0;      // characters, the cursor's index, the most allowed
int start_row = 0, start_col = 0;    // the screen cell of the line's first character
int start_column = 0;                // the console's output column there
int columns = 80;                    // of the current mode's text layout
int shown_width = 0;                 // cells the line took when last drawn

char draft[HISTORY_LINE_SIZE];       // the line being typed, while the history is shown
int history_at = 0;                  // the history line shown; history_count(): the draft

int width_to(int i) {
    int w = 0;
    for (int k = 0; k < i; ++k) {
        if (text[k] == '\t') {
            do ++w;
            while ((start_column + w) % 8 != 0);
        } else {
            ++w;
        }
    }
    return w;
}

void place(int offset) {
    int at = start_col + offset;
    cursor_set(static_cast<std::int16_t>(start_row + at / columns), static_cast<std::int16_t>(at % columns));
}

void redraw(int from) {
    int w = width_to(from);
    place(w);
    for (int k = from; k < len; ++k) {
        if (text[k] == '\t') {
            do {
                screen_putc(' ');
                ++w;
            } while ((start_column + w) % 8 != 0);
        } else {
            screen_putc(text[k]);
            ++w;
        }
    }
    int end = w;
    for (; w < shown_width; ++w) screen_putc(' ');
    int expected = start_row + (start_col + w) / columns;
    CursorPosition p = cursor_get();
    if (p.row < expected) start_row -= expected - p.row;  // the screen scrolled up
    shown_width = end;
    place(width_to(pos));
}

void set_text(const char* s) {
    len = static_cast<int>(std::strlen(s));
    if (len > room) len = room;
    std::memcpy(text, s, static_cast<std::size_t>(len));
    pos = len;
    redraw(0);
}

void remove_range(int from, int to) {
    if (from >= to) return;
    std::memmove(text + from, text + to, static_cast<std::size_t>(len - to));
    len -= to - from;
    pos = from;
    redraw(from);
}

void insert(int c) {
    if (len >= room) {
        screen_putc(7);  // full: only the newline still fits
        return;
    }
    std::memmove(text + pos + 1, text + pos, static_cast<std::size_t>(len - pos));
    text[pos] = static_cast<std::uint8_t>(c);
    ++len;
    ++pos;
    redraw(pos - 1);
}

void move_to(int i) {
    pos = i;
    place(width_to(pos));
}

void show_history(int at) {
    int newest = history_count();
    if (at < 0 || at > newest) return;
    if (history_at == newest) {  // leaving the draft: keep it
        std::memcpy(draft, text, static_cast<std::size_t>(len));
        draft[len] = '\0';
    }
    history_at = at;
    set_text(at == newest ? draft : history_line(at));
}

bool blank(std::uint8_t c) { return c == ' ' || c == '\t'; }

// A key without a character: true when the editor takes it.
bool extended_key(int scan) {
    switch (scan) {
        case SCAN_LEFT: if (pos > 0) move_to(pos - 1); return true;
        case SCAN_RIGHT: if (pos < len) move_to(pos + 1); return true;
        case SCAN_HOME: move_to(0); return true;
        case SCAN_END: move_to(len); return true;
        case SCAN_DELETE: remove_range(pos, pos < len ? pos + 1 : pos); return true;
        case SCAN_UP: show_history(history_at - 1); return true;
        case SCAN_DOWN: show_history(history_at + 1); return true;
        default: return false;
    }
}

// A key with a character: true when the editor takes it.
bool character_key(int c) {
    int k = pos;
    switch (c) {
        case KEY_BACKSPACE: case KEY_DEL: remove_range(pos > 0 ? pos - 1 : 0, pos); return true;
        case CTRL_A: move_to(0); return true;
        case CTRL_E: move_to(len); return true;
        case CTRL_K: len = pos; redraw(pos); return true;
        case CTRL_U: remove_range(0, pos); return true;
        case CTRL_W:
            while (k > 0 && blank(text[k - 1])) --k;
            while (k > 0 && !blank(text[k - 1])) --k;
            remove_range(k, pos);
            return true;
        default:
            if (c == KEY_TAB || (c >= 32 && c <= 126)) {
                insert(c);
                return true;
            }
            return false;
    }
}

}  // namespace

void line_editor_enable(bool on) { enabled = on; }
bool line_editor_enabled() { return enabled; }

int line_editor_edit(std::uint8_t* buffer, std::int16_t* count, int size, std::int16_t* column) {
    history_load();
    CursorPosition p = cursor_get();
    start_row = p.row;
    start_col = p.column;
    start_column = *column;
    columns = platform::display_call(0x0F00, 0, 0, 0) >> 8;
    room = (size < HISTORY_LINE_SIZE ? size : HISTORY_LINE_SIZE) - 1;
    len = pos = shown_width = 0;
    history_at = history_count();
    for (;;) {
        std::uint16_t ax = platform::bios_read_key();
        int c = key_translate(ax) & 0xFF;
        if ((ax & 0xFF) == 0 ? extended_key(ax >> 8) : character_key(c)) continue;
        move_to(len);
        if (c != KEY_ENTER) return c;
        std::memcpy(buffer, text, static_cast<std::size_t>(len));
        buffer[len] = '\0';
        history_add(reinterpret_cast<const char*>(buffer));
        buffer[len] = '\n';
        *count = static_cast<std::int16_t>(len + 1);
        screen_putc(13);
        screen_putc(10);
        *column = 0;
        return KEY_ENTER;
    }
}
