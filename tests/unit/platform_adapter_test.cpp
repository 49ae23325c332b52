// The emulated video firmware: teletype, scrolling windows, character and
// attribute writes, cursor, mode set and colour register.
#include <gtest/gtest.h>
#include <string>
#include "platform/adapter.h"
#include "platform/headless.h"

namespace {

using platform::adapter;
using platform::display_call;

std::string row_text(int r) {
    std::string s;
    for (int c = 0; c < platform::TEXT_COLS; ++c) s += static_cast<char>(adapter().text[r][c].ch);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void teletype(const char* s) {
    for (; *s; ++s) display_call(static_cast<std::uint16_t>(0x0E00 | static_cast<unsigned char>(*s)), 0, 0, 0);
}

void set_cursor(int r, int c) { display_call(0x0200, 0, 0, static_cast<std::uint16_t>(r << 8 | c)); }

class Adapter : public ::testing::Test {
protected:
    void SetUp() override { platform::headless_reset(); }
};

TEST_F(Adapter, TeletypeControlsAndWrapping) {
    teletype("ab\bc\rX\n\a");
    EXPECT_EQ(row_text(0), "Xc");
    EXPECT_EQ(adapter().cursor_row, 1);
    EXPECT_EQ(adapter().cursor_col, 1);  // line feed keeps the column
    EXPECT_EQ(platform::headless_bells(), 1);
    EXPECT_EQ(row_text(1), "");  // the bell writes nothing

    set_cursor(3, 0);
    teletype("\b");  // backspace stops at column 0
    EXPECT_EQ(adapter().cursor_col, 0);

    set_cursor(2, 78);
    teletype("123");
    EXPECT_EQ(adapter().text[2][78].ch, '1');
    EXPECT_EQ(adapter().text[2][79].ch, '2');
    EXPECT_EQ(row_text(3), "3");
    EXPECT_EQ(adapter().cursor_row, 3);
    EXPECT_EQ(adapter().cursor_col, 1);
}

TEST_F(Adapter, TeletypeScrollsAtTheBottomKeepingTheAttribute) {
    teletype("top\r\n");
    set_cursor(24, 0);
    display_call(0x0941, 0x0070, 1, 0);  // an inverse A at the cursor
    teletype("A\r\n");
    EXPECT_EQ(row_text(0), "");          // "top" scrolled away
    EXPECT_EQ(row_text(23), "A");
    EXPECT_EQ(adapter().cursor_row, 24);
    EXPECT_EQ(adapter().text[24][5].attr, 0x70);  // the new line takes the cursor cell's attribute
    EXPECT_EQ(adapter().text[24][5].ch, ' ');
}

TEST_F(Adapter, WriteCharacterRepeatsWithoutMovingAndStopsAtTheEnd) {
    set_cursor(24, 77);
    display_call(0x092A, 0x0070, 500, 0);
    EXPECT_EQ(row_text(24), std::string(77, ' ') + "***");
    EXPECT_EQ(adapter().text[24][79].attr, 0x70);
    EXPECT_EQ(adapter().cursor_col, 77);
    set_cursor(0, 79);
    display_call(0x0958, 0x0007, 3, 0);  // runs on into the next row
    EXPECT_EQ(adapter().text[0][79].ch, 'X');
    EXPECT_EQ(row_text(1), "XX");
    // Read back (08h): AH attribute, AL character.
    set_cursor(24, 78);
    EXPECT_EQ(display_call(0x0800, 0, 0, 0), 0x702A);
    // A cursor off the screen writes nothing and reads a blank.
    set_cursor(200, 200);
    display_call(0x0951, 0x0007, 5, 0);
    EXPECT_EQ(display_call(0x0800, 0, 0, 0), 0x0720);
    platform::VideoRegs r{0x0300, 0, 0, 0};
    platform::display_int(r);
    EXPECT_EQ(r.dx, (200 << 8) | 200);
}

TEST_F(Adapter, ScrollWindowsUpAndDown) {
    for (int r = 0; r < 25; ++r) {
        set_cursor(r, 0);
        display_call(static_cast<std::uint16_t>(0x0900 | ('a' + r)), 0x07, 80, 0);
    }
    // Up by one over rows 10..24, columns 0..79, blank line in 70h.
    display_call(0x0601, 0x7000, 10 << 8, 24 << 8 | 79);
    EXPECT_EQ(row_text(9)[0], 'j');
    EXPECT_EQ(row_text(10)[0], 'l');
    EXPECT_EQ(row_text(23)[0], 'y');
    EXPECT_EQ(row_text(24), "");
    EXPECT_EQ(adapter().text[24][0].attr, 0x70);
    // Down by two over a narrow window rows 0..3, columns 5..6.
    display_call(0x0702, 0x0700, 0 << 8 | 5, 3 << 8 | 6);
    EXPECT_EQ(adapter().text[0][5].ch, ' ');
    EXPECT_EQ(adapter().text[1][6].ch, ' ');
    EXPECT_EQ(adapter().text[2][5].ch, 'a');
    EXPECT_EQ(adapter().text[3][5].ch, 'b');
    EXPECT_EQ(adapter().text[0][4].ch, 'a');  // outside the window: untouched
    EXPECT_EQ(adapter().text[0][7].ch, 'a');
    // AL = 0 blanks the window; a window beyond the screen is clipped.
    display_call(0x0600, 0x0700, 20 << 8 | 70, 200 << 8 | 200);
    EXPECT_EQ(row_text(20), std::string(70, 'v'));
    EXPECT_EQ(row_text(22), std::string(70, 'x'));
    EXPECT_EQ(row_text(19), std::string(80, 'u'));
}

TEST_F(Adapter, ModeSetClearsAndColourRegister) {
    teletype("hello");
    adapter().cga[100] = 0xFF;
    display_call(0x0004, 0, 0, 0);
    EXPECT_EQ(adapter().video_mode, 4);
    EXPECT_EQ(row_text(0), "");
    EXPECT_EQ(adapter().cga[100], 0);
    EXPECT_EQ(adapter().cursor_col, 0);
    EXPECT_EQ(adapter().palette, 1);
    EXPECT_EQ(adapter().background, 0);
    EXPECT_TRUE(platform::headless_is_full_screen());
    display_call(0x0B00, 0x0100, 0, 0);
    EXPECT_EQ(adapter().palette, 0);
    display_call(0x0B00, 0x0001, 0, 0);
    EXPECT_EQ(adapter().background, 1);
    EXPECT_EQ(adapter().palette, 0);
    display_call(0x0B00, 0x001E, 0, 0);  // only the colour's four bits are kept
    EXPECT_EQ(adapter().background, 14);
    display_call(0x0006, 0, 0, 0);
    EXPECT_EQ(adapter().background, 15);  // mode 6 starts with a white foreground
    EXPECT_EQ(display_call(0x0F00, 0, 0, 0), 0x5006);
}

}  // namespace
