// CGA graphics: the drawing state, the pixel writer for the two graphics
// modes, lines, circles, and the six drawing built-ins.
//
// Pixels are written straight into the emulated CGA memory at B800h
// (platform::adapter().cga); only mode and palette changes go through the
// video firmware (platform::display_call). Coordinates have their origin at
// the bottom left, y growing upward. Lines and circles draw through the same
// one-pixel writer as plot_point, which drops every point outside the
// screen, so no drawing operation can reach outside the 16 KiB.
#pragma once
#include <array>
#include <cstdint>
#include "memory/node.h"

enum class PlotRoutine : std::uint8_t { plot_none, plot_4color, plot_2color };

inline constexpr int GRAPHICS_ROWS = 200;      // rows of both graphics modes
inline constexpr int CGA_ROW_BYTES = 80;       // bytes per screen row
inline constexpr int CGA_ODD_BANK = 0x2000;    // the odd rows' half of memory

extern PlotRoutine plot_routine;
extern std::uint16_t max_x;
extern std::uint8_t draw_color;
extern std::int16_t aspect_num;
extern std::int16_t aspect_den;

// Entry y is the video-memory offset of the row y pixels above the bottom.
extern const std::array<std::uint16_t, GRAPHICS_ROWS> row_offsets;

// Mode 4: clearing mask of pixel k (0 = leftmost) within its byte.
extern const std::array<std::uint8_t, 4> mask4_clear;
// Mode 6: setting mask of pixel k within its byte, and its complement.
extern const std::array<std::uint8_t, 8> mask2_set;
extern const std::array<std::uint8_t, 8> mask2_clear;

// The state the program starts with (nothing is drawn until a MODE 4 or 6).
void graphics_reset();

// MODE's work: the letter codes of the mode table, firmware mode set.
void select_mode(std::int16_t n);
// COLORS' colour argument to draw_color: 0 to 3 from a number or a letter.
std::uint8_t color_code(std::int16_t c);
// COLORS' work: the drawing colour, the palette and the background.
void set_colors(std::int16_t color, std::int16_t palette, std::int16_t background);

void plot_point(std::int16_t x, std::int16_t y);
void draw_line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void draw_circle(std::int16_t cx, std::int16_t cy, std::int16_t radius);

// The built-ins, all SUBRs returning NIL.
Node* bi_mode(Node* args);          // (MODE mode)
Node* bi_colors(Node* args);        // (COLORS colour palette background)
Node* bi_aspect_ratio(Node* args);  // (ASPECT-RATIO a b)
Node* bi_point(Node* args);         // (POINT x y)
Node* bi_line(Node* args);          // (LINE x1 y1 x2 y2)
Node* bi_circle(Node* args);        // (CIRCLE x y radius)
