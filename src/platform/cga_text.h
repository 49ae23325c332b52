// Text in the CGA graphics modes, as the video firmware draws it: 25 rows of
// 8 x 8 character cells, 40 to a row in modes 4 and 5 and 80 in mode 6, each
// character painted into video memory from the 8 x 8 font. The adapter's
// video services call these in a graphics mode; its 80 x 25 text cells are
// kept besides, in the same layout, for the views that show the line typed.
#pragma once
#include <cstdint>
#include "platform/adapter.h"

namespace platform {

// Whether `mode` is one of the CGA graphics modes (4, 5, 6).
bool cga_is_graphics(int mode);
// Character columns of the text layout of `mode`: 40 in modes 4 and 5, else 80.
int cga_text_columns(int mode);

// Paints character `ch` into cell (row, col). The attribute's low two bits
// (mode 4, 5) or its low bit (mode 6) are the colour of the glyph's pixels,
// the others become 0; with bit 7 set the glyph is XORed into the cell.
void cga_put_char(Adapter& a, int row, int col, std::uint8_t ch, std::uint8_t attr);

// The character whose glyph cell (row, col) shows (a cell with no pixel set
// reads as a blank, one that matches no glyph as 0), and in *colour the
// first pixel value found in it.
std::uint8_t cga_read_char(const Adapter& a, int row, int col, std::uint8_t* colour);

// Scrolls the pixels of the window of character cells (top, left) to
// (bottom, right) up or down by `lines` character rows; the rows uncovered,
// or the whole window when lines is 0 or its height or more, become colour 0.
// The window is within the layout.
void cga_scroll(Adapter& a, bool up, int lines, int top, int left, int bottom, int right);

}  // namespace platform
