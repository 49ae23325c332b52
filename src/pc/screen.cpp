// The console's use of the video firmware (see screen.h).
#include "pc/screen.h"
#include "platform/adapter.h"

// Turns character output and cursor moves into INT 10h calls, the function number in AH; output
// takes its colours from this shared attribute.
std::uint16_t text_attribute = ATTR_NORMAL;

int screen_putc(int c) {
    auto ch = static_cast<std::uint16_t>(c & 0xFF);
    // Function 0Eh keeps the cell's attribute, so 09h sets it first without moving the cursor;
    // control codes would leave a glyph.
    if (ch >= 32) platform::display_call(0x0900 | ch, text_attribute, 1, 0);
    platform::display_call(0x0E00 | ch, text_attribute, 0, 0);
    return ch;
}

CursorPosition cursor_get() {
    platform::VideoRegs r{0x0300, 0, 0, 0};
    platform::display_int(r);
    return CursorPosition{r.dx >> 8, r.dx & 0xFF};
}

void cursor_set(std::int16_t row, std::int16_t column) {
    if (column >= platform::TEXT_COLS) column = platform::TEXT_COLS - 1;
    if (row >= platform::TEXT_ROWS) row = platform::TEXT_ROWS - 1;
    if (column < 0) column = 0;
    if (row < 0) row = 0;
    // DH is the row, DL the column: (2, 5) gives 0x0205.
    platform::display_call(0x0200, 0, 0, static_cast<std::uint16_t>((row << 8) | column));
}
