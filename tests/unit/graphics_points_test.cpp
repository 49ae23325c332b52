// Points, modes and colours, checked byte for byte in the emulated CGA memory.
#include <gtest/gtest.h>
#include <map>
#include "graphics_support.h"

using namespace gfx_test;
using platform::adapter;

namespace {

// The whole 16 KiB: the given bytes, every other byte 0.
void expect_memory(const std::map<int, int>& bytes) {
    // ASSERT stops at the first wrong byte, so a badly drawn picture gives one message and not
    // thousands. It leaves only this helper; the calling test continues.
    for (int i = 0; i < platform::CGA_BYTES; ++i) {
        auto it = bytes.find(i);
        int want = it == bytes.end() ? 0 : it->second;
        ASSERT_EQ(adapter().cga[i], want) << "byte at offset " << std::hex << i;
    }
}

// Starts each test with no graphics mode selected, so a test that draws has to call select_mode
// itself.
class Graphics : public ::testing::Test {
protected:
    void SetUp() override { fresh_machine(); }
};

// Even screen rows start at 0 and odd ones at 2000h, 80 bytes apart in each half. y = 0 is screen
// row 199, odd, the 99th of its half: 2000h + 99 * 80 = 3EF0h. y = 1 is row 198: 99 * 80 = 1EF0h.
TEST_F(Graphics, RowTableRunsFromTheBottomRowUp) {
    EXPECT_EQ(row_offsets[0], 0x3EF0);
    EXPECT_EQ(row_offsets[1], 0x1EF0);
    EXPECT_EQ(row_offsets[2], 0x3EA0);
    EXPECT_EQ(row_offsets[198], 0x2000);
    EXPECT_EQ(row_offsets[199], 0x0000);
    for (int y = 0; y < 200; ++y) EXPECT_EQ(row_offsets[y], row_base(y)) << "y " << y;
}

// Until a mode has chosen a plot routine the figures must leave all 16 KiB at zero, even at
// coordinates that would be on the screen.
TEST_F(Graphics, NothingIsDrawnBeforeAGraphicsMode) {
    plot_point(10, 10);
    draw_line(0, 0, 100, 50);
    draw_circle(100, 100, 20);
    expect_memory({});
}

// One point and the nonzero bytes it must leave; an empty map means the point is dropped.
struct PointCase {
    int mode;
    int x, y;
    std::uint8_t colour;
    std::map<int, int> bytes;
};

// Mode 4 packs four pixels to a byte, the leftmost in bits 7-6: x = 319 is byte 79, pixel 3, so
// colour 1 at the top row gives 01h at 004Fh. Mode 6 packs eight: x = 9 is byte 1, bit 6, giving
// 40h, and any nonzero colour sets just that one bit.
TEST_F(Graphics, PointsLandInTheirBytesOrNowhere) {
    const PointCase cases[] = {
        {4, 0, 0, 1, {{0x3EF0, 0x40}}},
        {4, 0, 0, 2, {{0x3EF0, 0x80}}},
        {4, 0, 0, 3, {{0x3EF0, 0xC0}}},
        {4, 319, 199, 1, {{0x004F, 0x01}}},
        {4, 319, 199, 3, {{0x004F, 0x03}}},
        {4, 5, 1, 2, {{0x1EF1, 0x20}}},  // row 198, byte 1, pixel 1
        {4, 320, 0, 1, {}},
        {4, -1, 0, 1, {}},
        {4, 0, 200, 1, {}},
        {4, 0, -1, 1, {}},
        {6, 639, 0, 1, {{0x3F3F, 0x01}}},
        {6, 0, 199, 3, {{0x0000, 0x80}}},
        {6, 9, 0, 2, {{0x3EF1, 0x40}}},
        {6, 640, 0, 1, {}},
        {6, -1, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " (" << c.x << ", " << c.y
                                        << ") colour " << int(c.colour));
        // A reset for each case, since expect_memory checks the whole memory and would find the
        // previous point.
        fresh_machine();
        select_mode(static_cast<std::int16_t>(c.mode));
        draw_color = c.colour;
        plot_point(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
        expect_memory(c.bytes);
    }
}

TEST_F(Graphics, APointReplacesOnlyItsOwnBits) {
    select_mode(4);
    // All four pixels of the byte start at 3, so a plot that only ORs its bits in would change
    // nothing and be noticed.
    std::memset(adapter().cga + 0x3EF0, 0xFF, 1);
    draw_color = 2;
    plot_point(1, 0);  // bits 5-4 become 10
    EXPECT_EQ(adapter().cga[0x3EF0], 0xEF);
    draw_color = 0;
    plot_point(3, 0);  // bits 1-0 cleared
    EXPECT_EQ(adapter().cga[0x3EF0], 0xEC);
}

TEST_F(Graphics, ModeSixDrawsWithAnyColourButZeroAndClearsWithZero) {
    select_mode(6);
    set_colors(2, 0, 0);
    plot_point(639, 0);
    expect_memory({{0x3F3F, 0x01}});
    // Seven neighbouring pixels are lit as well; plotting with colour 0 must clear bit 0 alone,
    // FFh to FEh.
    std::memset(adapter().cga + 0x3F3F, 0xFF, 1);
    set_colors(0, 0, 0);
    plot_point(639, 0);
    expect_memory({{0x3F3F, 0xFE}});
}

// The whole 16-bit argument is compared, not its low byte: 'w' + 256 is 375 and gives colour 0,
// though its low byte is the letter. Numbers and letters outside the list give 0 too.
TEST_F(Graphics, ColourArgumentsByNumberAndLetter) {
    const std::pair<int, int> cases[] = {
        {1, 1}, {'C', 1}, {'G', 1}, {'c', 1}, {'g', 1},
        {2, 2}, {'M', 2}, {'R', 2}, {'m', 2}, {'r', 2},
        {3, 3}, {'W', 3}, {'Y', 3}, {'w', 3}, {'y', 3},
        {0, 0}, {4, 0}, {5, 0}, {-1, 0}, {'B', 0}, {'w' + 256, 0},
    };
    for (auto [arg, want] : cases) {
        set_colors(static_cast<std::int16_t>(arg), 0, 0);
        EXPECT_EQ(draw_color, want) << "colour argument " << arg;
    }
}

TEST_F(Graphics, ColorsSetsPaletteAndBackgroundThroughTheFirmware) {
    select_mode(4);
    set_colors('C', 1, 0);
    EXPECT_EQ(adapter().palette, 1);
    EXPECT_EQ(adapter().background, 0);
    set_colors('G', 0, 1);
    EXPECT_EQ(adapter().palette, 0);
    EXPECT_EQ(adapter().background, 1);
    // -7 is given right after palette 0, so the change to 1 is visible.
    set_colors(1, -7, 14);  // any palette value but 0 is palette 1
    EXPECT_EQ(adapter().palette, 1);
    EXPECT_EQ(adapter().background, 14);
    // Backgrounds outside 0..15: the low four bits, never a palette change.
    set_colors(1, 0, 0x1F);
    EXPECT_EQ(adapter().background, 15);
    EXPECT_EQ(adapter().palette, 0);
    // The BIOS colour call takes its subfunction from the high byte, where 1 selects the palette.
    // Only the low four bits of 0101h may get through, giving background 1.
    set_colors(1, 1, 0x0101);
    EXPECT_EQ(adapter().background, 1);
    EXPECT_EQ(adapter().palette, 1);
    // -1 is FFFFh, whose low four bits are 15.
    set_colors(1, 1, -1);
    EXPECT_EQ(adapter().background, 15);
}

TEST_F(Graphics, ModeCodesAndWhatTheyChange) {
    // a and b are the aspect ratio expected after the call.
    struct ModeCase {
        int arg, video_mode;
        PlotRoutine plot;
        int max_x, a, b;
    };
    const ModeCase cases[] = {
        {4, 4, PlotRoutine::plot_4color, 319, 6, 5},
        {'M', 4, PlotRoutine::plot_4color, 319, 6, 5},
        {'m', 4, PlotRoutine::plot_4color, 319, 6, 5},
        {6, 6, PlotRoutine::plot_2color, 639, 4, 1},
        {'H', 6, PlotRoutine::plot_2color, 639, 4, 1},
        {'h', 6, PlotRoutine::plot_2color, 639, 4, 1},
    };
    for (const auto& c : cases) {
        fresh_machine();
        // No mode uses 9 : 9, so finding 6 : 5 or 4 : 1 afterwards proves that select_mode wrote
        // it.
        aspect_num = 9;
        aspect_den = 9;
        select_mode(static_cast<std::int16_t>(c.arg));
        EXPECT_EQ(adapter().video_mode, c.video_mode) << c.arg;
        EXPECT_EQ(plot_routine, c.plot) << c.arg;
        EXPECT_EQ(max_x, c.max_x) << c.arg;
        EXPECT_EQ(aspect_num, c.a) << c.arg;
        EXPECT_EQ(aspect_den, c.b) << c.arg;
    }
    // Text modes change the video mode but keep the plot routine and the aspect ratio of the
    // graphics mode before them.
    for (int text : {3, int('L'), int('l')}) {
        fresh_machine();
        select_mode(6);
        // Differs from the 4 that mode 6 sets, so a rewritten ratio would show.
        aspect_num = 2;
        select_mode(static_cast<std::int16_t>(text));
        EXPECT_EQ(adapter().video_mode, 3) << text;
        EXPECT_EQ(plot_routine, PlotRoutine::plot_2color) << text;
        EXPECT_EQ(aspect_num, 2) << text;
    }
}

TEST_F(Graphics, ModeSevenAndOtherNonModesDoNothing) {
    select_mode(4);
    // Background 3 and the point at (7, 7) are the markers: a real mode change would lose them.
    set_colors(1, 0, 3);
    plot_point(7, 7);
    // 4 + 256 has the low byte of mode 4 but is compared as a full 16-bit value, so it is no mode.
    // There is no reset between the values; each must leave the same picture.
    for (int n : {7, -1, 8, 100, int('A'), 4 + 256}) {
        select_mode(static_cast<std::int16_t>(n));
        EXPECT_EQ(adapter().video_mode, 4) << n;
        EXPECT_EQ(adapter().background, 3) << n;  // no mode set: the colours stay
        EXPECT_EQ(plot_routine, PlotRoutine::plot_4color) << n;
        EXPECT_EQ(lit_pixels(), (PixelSet{{7, 7}})) << n;
    }
}

// Mode 5 reaches the adapter, but the drawing side keeps what mode 6 set: routine, width and
// aspect ratio.
TEST_F(Graphics, ModeFiveKeepsThePlotRoutine) {
    select_mode(6);
    aspect_num = 3;
    select_mode(5);
    EXPECT_EQ(adapter().video_mode, 5);
    EXPECT_EQ(plot_routine, PlotRoutine::plot_2color);
    EXPECT_EQ(max_x, 639);
    EXPECT_EQ(aspect_num, 3);
    // x = 639 passes only because max_x is still 639. It lands in byte 3EF0h + 79 = 3F3Fh, bit 0.
    plot_point(639, 0);  // still drawn as a mode-6 pixel
    expect_memory({{0x3F3F, 0x01}});
    // Modes 0 to 2 likewise change only the adapter's mode and leave the plot routine alone.
    for (int n : {0, 1, 2}) {
        select_mode(static_cast<std::int16_t>(n));
        EXPECT_EQ(adapter().video_mode, n);
        EXPECT_EQ(plot_routine, PlotRoutine::plot_2color);
    }
}

}  // namespace
