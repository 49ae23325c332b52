// The line editor that --edit adds to the console: the cursor moves within
// the line (Left, Right, Home, End, Ctrl-A, Ctrl-E), characters are inserted
// and deleted anywhere (Backspace, Delete, Ctrl-K, Ctrl-U, Ctrl-W), and Up and
// Down step through the history of earlier lines (pc/history.h). Without
// --edit the console keeps the PC's own editor (console.cpp).
#pragma once
#include <cstdint>

void line_editor_enable(bool on);
bool line_editor_enabled();

// Edits a new line into buffer (room for `size` characters, its newline
// included), the line beginning at the console's output column *column.
// Returns 13 when Enter completes it: buffer[0 .. *count) is the line and a
// newline, the cursor is at the start of the next screen line and *column
// is 0. Otherwise returns the code (low 8 bits) of a key the editor does not
// take, with the cursor after the line as typed; the caller gives that key
// its defined meaning.
int line_editor_edit(std::uint8_t* buffer, std::int16_t* count, int size, std::int16_t* column);
