// Text in the graphics modes: the video services paint 8 x 8 glyphs into
// CGA memory in the mode's layout (40 x 25 in mode 4, 80 x 25 in mode 6),
// scroll the pixels, and read characters back from them; and the console's
// prompt, echo, results and errors land on the picture.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "console_support.h"
#include "io/printer.h"
#include "platform/cga_pixels.h"
#include "platform/cga_text.h"
#include "platform/font8x8.h"

namespace {

using platform::adapter;
using platform::display_call;

// Byte offset of scan line `line` (0 at the top) in video memory.
int line_base(int line) { return (line & 1) * 0x2000 + (line >> 1) * 80; }

// The glyph rows that cell (row, col) shows, one bit a pixel (any value
// but 0), and the set of pixel values in it.
std::string cell_bits(int row, int col, std::set<int>* values = nullptr) {
    std::string bits;
    int mode = adapter().video_mode;
    for (int r = 0; r < 8; ++r) {
        const std::uint8_t* p = adapter().cga + line_base(row * 8 + r);
        std::uint8_t b = 0;
        for (int x = 0; x < 8; ++x) {
            int v = mode == 6 ? (p[col] >> (7 - x)) & 1 : (p[2 * col + x / 4] >> (6 - 2 * (x % 4))) & 3;
            b = static_cast<std::uint8_t>(b << 1 | (v != 0));
            if (v && values) values->insert(v);
        }
        bits += static_cast<char>(b);
    }
    return bits;
}

std::string glyph(unsigned char c) { return std::string(reinterpret_cast<const char*>(font8x8_glyph(c)), 8); }
const std::string BLANK(8, '\0');

void teletype(const char* s, std::uint8_t attr) {
    for (; *s; ++s) display_call(static_cast<std::uint16_t>(0x0E00 | static_cast<unsigned char>(*s)), attr, 0, 0);
}

void set_cursor(int r, int c) { display_call(0x0200, 0, 0, static_cast<std::uint16_t>(r << 8 | c)); }

class GraphicsText : public ::testing::Test {
protected:
    void SetUp() override { platform::headless_reset(); }
};

TEST_F(GraphicsText, ModeFourHasFortyColumnsInTheAttributesColour) {
    display_call(0x0004, 0, 0, 0);
    teletype("Ab", 0x07);  // low two bits 3
    std::set<int> values;
    EXPECT_EQ(cell_bits(0, 0, &values), glyph('A'));
    EXPECT_EQ(values, (std::set<int>{3}));
    EXPECT_EQ(cell_bits(0, 1), glyph('b'));
    values.clear();
    teletype("c", 0x02);
    cell_bits(0, 2, &values);
    EXPECT_EQ(values, (std::set<int>{2}));
    EXPECT_EQ(display_call(0x0F00, 0, 0, 0) >> 8, 40);
    // Column 39 is the last: the next character wraps to row 1.
    set_cursor(0, 39);
    teletype("xy", 0x07);
    EXPECT_EQ(cell_bits(0, 39), glyph('x'));
    EXPECT_EQ(cell_bits(1, 0), glyph('y'));
    EXPECT_EQ(adapter().cursor_row, 1);
    EXPECT_EQ(adapter().cursor_col, 1);
    // A column past the layout is off the screen: nothing is written.
    set_cursor(2, 50);
    display_call(0x0941, 0x07, 1, 0);
    EXPECT_EQ(cell_bits(2, 0), BLANK);
}

TEST_F(GraphicsText, ModeSixHasEightyColumnsOneBitAPixel) {
    display_call(0x0006, 0, 0, 0);
    set_cursor(24, 78);
    teletype("Q", 0x07);
    EXPECT_EQ(cell_bits(24, 78), glyph('Q'));
    EXPECT_EQ(adapter().cga[line_base(198) + 78], font8x8_glyph('Q')[6]);
    EXPECT_EQ(adapter().cursor_col, 79);
    // Colour 0 (an even attribute such as the inverse 70h) paints nothing.
    set_cursor(3, 3);
    display_call(0x0958, 0x70, 1, 0);
    EXPECT_EQ(cell_bits(3, 3), BLANK);
}

TEST_F(GraphicsText, WriteCharacterRepeatsXorsAndReadsBack) {
    display_call(0x0004, 0, 0, 0);
    set_cursor(5, 38);
    display_call(0x092A, 0x01, 4, 0);  // four stars from (5, 38): wraps to row 6
    for (auto [r, c] : {std::pair{5, 38}, {5, 39}, {6, 0}, {6, 1}}) EXPECT_EQ(cell_bits(r, c), glyph('*'));
    EXPECT_EQ(cell_bits(6, 2), BLANK);
    EXPECT_EQ(adapter().cursor_col, 38) << "the cursor does not move";
    EXPECT_EQ(display_call(0x0800, 0, 0, 0), 0x012A) << "character and colour read back";
    display_call(0x0901 | 0, 0x81, 1, 0);  // XOR of glyph 1 over the star
    display_call(0x0901, 0x81, 1, 0);      // and again: the star is back
    EXPECT_EQ(cell_bits(5, 38), glyph('*'));
    set_cursor(10, 10);
    EXPECT_EQ(display_call(0x0800, 0, 0, 0) & 0xFF, 0x20) << "an empty cell reads as a blank";
    adapter().cga[line_base(80) + 20] = 0x40;  // one pixel drawn in cell (10, 10)
    EXPECT_EQ(display_call(0x0800, 0, 0, 0), 0x0100) << "a cell that is no glyph reads as 0";
}

TEST_F(GraphicsText, ScrollingMovesThePixels) {
    display_call(0x0006, 0, 0, 0);
    teletype("top", 0x01);
    set_cursor(24, 0);
    teletype("bottom\r\n", 0x01);  // the line feed on row 24 scrolls up
    EXPECT_EQ(cell_bits(23, 0), glyph('b'));
    EXPECT_EQ(cell_bits(24, 0), BLANK);
    EXPECT_EQ(cell_bits(0, 0), BLANK) << "row 0 scrolled away";
    // A window: rows 10 to 12, columns 5 to 9, down by one; outside it stays.
    set_cursor(10, 5);
    teletype("abcdefg", 0x01);
    display_call(0x0701, 0x0700, 0x0A05, 0x0C09);
    EXPECT_EQ(cell_bits(10, 5), BLANK);
    EXPECT_EQ(cell_bits(11, 5), glyph('a'));
    EXPECT_EQ(cell_bits(11, 9), glyph('e'));
    EXPECT_EQ(cell_bits(10, 10), glyph('f')) << "column 10 is outside the window";
    EXPECT_EQ(cell_bits(11, 10), BLANK);
}

TEST_F(GraphicsText, LeavingAGraphicsModeKeepsItsPicture) {
    display_call(0x0004, 0, 0, 0);
    teletype("kept", 0x03);
    display_call(0x0003, 0, 0, 0);
    const platform::Adapter* picture = platform::cga_picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->video_mode, 4);
    EXPECT_EQ(picture->cga[1] != 0 || picture->cga[0] != 0, true);
    EXPECT_EQ(cell_bits(0, 0), BLANK) << "the text mode's memory is cleared";
}

// Row r of the picture read back as text, by matching each cell's pixels
// with the glyphs of the printable characters ('?' for no match).
std::string painted_row(int r) {
    std::string s;
    for (int c = 0; c < platform::cga_text_columns(adapter().video_mode); ++c) {
        std::string bits = cell_bits(r, c);
        char found = '?';
        for (int ch = 32; ch < 127; ++ch)
            if (bits == glyph(static_cast<unsigned char>(ch))) found = static_cast<char>(ch);
        s += found;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The console on the graphics screen: the prompt, what is typed, printed
// output and an error message are all painted, in 40 columns in mode 4.
class GraphicsConsole : public HeadlessConsole {};

TEST_F(GraphicsConsole, PromptEchoOutputAndErrorsArePainted) {
    eval_text("(MODE 4)");
    platform::headless_script_text("(+ 1 2)\n");
    Node* expr = nullptr;
    ProtectMark m = protect_push(&expr);
    ASSERT_TRUE(read_expr(std_input(), &expr, false));
    std_print(eval_form(expr));
    protect_restore(m);
    eval_text("(SETQ *BREAKENABLE* NIL)");
    eval_text("(ERRSET (CAR 5) T)");
    eval_text("(PRINC \"0123456789012345678901234567890123456789wrapped\")");
    EXPECT_EQ(painted_row(0), "> (+ 1 2)");
    EXPECT_EQ(painted_row(1), "3");
    EXPECT_EQ(painted_row(2), "error: bad argument type - 5");
    EXPECT_EQ(painted_row(3), "0123456789012345678901234567890123456789");
    EXPECT_EQ(painted_row(4), "wrapped");
}

}  // namespace
