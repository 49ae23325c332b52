// The text-screen built-ins: GET-KEY, SET-CURSOR, the clearing, inserting
// and deleting built-ins, and SET-INVERSE. Every one that lays out the
// screen first tells the display so (a terminal then shows the whole 80 x 25
// screen). The blanks they write are in text_attribute.
#include "pc/screen_builtins.h"
#include "eval/args.h"
#include "pc/keys.h"
#include "pc/screen.h"
#include "platform/adapter.h"

namespace {

constexpr int ROWS = platform::TEXT_ROWS, COLS = platform::TEXT_COLS;

void write_cells(std::uint16_t ch, std::uint16_t attr, int count) {
    if (count <= 0) return;
    platform::display_call(static_cast<std::uint16_t>(0x0900 | (ch & 0xFF)), attr & 0xFF,
                           static_cast<std::uint16_t>(count), 0);
}

void blanks(int count) { write_cells(0x20, text_attribute, count); }

// INT 10h 06h (up) or 07h (down) by one line over the rows from the
// cursor's to the bottom; then the cursor to column 0 of its row.
void scroll_from_cursor(std::uint16_t function) {
    platform::display_full_screen();
    CursorPosition p = cursor_get();
    platform::display_call(static_cast<std::uint16_t>((function << 8) | 1),
                           static_cast<std::uint16_t>((text_attribute & 0xFF) << 8),
                           static_cast<std::uint16_t>(p.row << 8),
                           static_cast<std::uint16_t>(((ROWS - 1) << 8) | (COLS - 1)));
    cursor_set(static_cast<std::int16_t>(p.row), 0);
}

// Copies the cell at (r, from) to (r, to) through the cursor.
void move_cell(int r, int from, int to) {
    cursor_set(static_cast<std::int16_t>(r), static_cast<std::int16_t>(from));
    std::uint16_t ax = platform::display_call(0x0800, 0, 0, 0);
    cursor_set(static_cast<std::int16_t>(r), static_cast<std::int16_t>(to));
    write_cells(ax & 0xFF, ax >> 8, 1);
}

}  // namespace

// (GET-KEY)
Node* bi_get_key(Node* args) {
    check_no_more_args(args);
    return make_fixnum(key_wait());
}

// (SET-CURSOR row column)
Node* bi_set_cursor(Node* args) {
    Node* row = fetch_arg_of_type(NodeType::FIXNUM, args);
    Node* column = fetch_arg_of_type(NodeType::FIXNUM, args);
    check_no_more_args(args);
    platform::display_full_screen();
    cursor_set(fixnum_int16(row), fixnum_int16(column));
    return nullptr;
}

// (CLEAR)
Node* bi_clear(Node* args) {
    check_no_more_args(args);
    platform::display_full_screen();
    cursor_set(0, 0);
    blanks(ROWS * COLS);
    return nullptr;
}

// (CLEAR-EOL)
Node* bi_clear_eol(Node* args) {
    check_no_more_args(args);
    platform::display_full_screen();
    CursorPosition p = cursor_get();
    blanks(COLS - p.column);
    return nullptr;
}

// (CLEAR-EOS)
Node* bi_clear_eos(Node* args) {
    check_no_more_args(args);
    platform::display_full_screen();
    CursorPosition p = cursor_get();
    blanks((ROWS - p.row) * COLS - p.column);
    return nullptr;
}

// (INSERT-LINE)
Node* bi_insert_line(Node* args) {
    check_no_more_args(args);
    scroll_from_cursor(0x07);
    return nullptr;
}

// (DELETE-LINE)
Node* bi_delete_line(Node* args) {
    check_no_more_args(args);
    scroll_from_cursor(0x06);
    return nullptr;
}

// (INSERT-CHAR)
Node* bi_insert_char(Node* args) {
    check_no_more_args(args);
    platform::display_full_screen();
    CursorPosition p = cursor_get();
    for (int d = COLS - 1; d > p.column; --d) move_cell(p.row, d - 1, d);
    cursor_set(static_cast<std::int16_t>(p.row), static_cast<std::int16_t>(p.column));
    blanks(1);
    return nullptr;
}

// (DELETE-CHAR)
Node* bi_delete_char(Node* args) {
    check_no_more_args(args);
    platform::display_full_screen();
    CursorPosition p = cursor_get();
    for (int d = p.column; d <= COLS - 2; ++d) move_cell(p.row, d + 1, d);
    cursor_set(static_cast<std::int16_t>(p.row), COLS - 1);
    blanks(1);
    cursor_set(static_cast<std::int16_t>(p.row), static_cast<std::int16_t>(p.column));
    return nullptr;
}

// (SET-INVERSE flag)
Node* bi_set_inverse(Node* args) {
    Node* flag = fetch_arg(args);
    check_no_more_args(args);
    text_attribute = flag != nullptr ? ATTR_INVERSE : ATTR_NORMAL;
    return nullptr;
}
