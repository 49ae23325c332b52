// The text screen through the video firmware: the console's character
// writer, the cursor, and the attribute that console output and the blanks
// of the screen built-ins are written in.
#pragma once
#include <cstdint>

inline constexpr std::uint16_t ATTR_NORMAL = 0x07;   // light grey on black
inline constexpr std::uint16_t ATTR_INVERSE = 0x70;  // black on light grey

extern std::uint16_t text_attribute;

// Writes a character at the cursor in text_attribute and advances (bell,
// backspace, line feed and carriage return act); returns its low 8 bits.
int screen_putc(int c);

struct CursorPosition {
    int row, column;  // each 0 to 255
};
CursorPosition cursor_get();
// Clamps to the screen (80 or more to 79, 25 or more to 24, below 0 to 0).
void cursor_set(std::int16_t row, std::int16_t column);
