// The terminal's picture of the CGA graphics modes. The operations the
// terminal backend calls are declared with the adapter (platform/adapter.h:
// cga_view_wanted, cga_view_paint, cga_view_leave, cga_view_showing); this
// header adds the layout arithmetic, kept apart so it can be checked alone.
#pragma once
#include "platform/adapter.h"

namespace platform {

// Where the picture goes on a terminal of rows x cols cells: `width` cells
// wide and `height` half-cell pixels high (two to a cell, upper-half blocks),
// at cell (top, left); the screen keeps its 4:3 shape, the half-cell pixels
// being about square. The last row is left for the status line.
struct ViewLayout {
    int top, left, width, height;
};
ViewLayout cga_view_layout(int rows, int cols);

}  // namespace platform
