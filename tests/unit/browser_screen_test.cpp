// The page's framebuffer: text cells in their attributes' colours with the
// glyphs of the font, the blinking cursor and characters, and the CGA
// pixels of modes 4 and 6 in the adapter's palette.
#include <gtest/gtest.h>
#include <vector>
#include "platform/adapter.h"
#include "platform/browser_screen.h"
#include "platform/font8x8.h"
#include "platform/headless.h"

namespace {

using namespace platform;

// 0xRRGGBB as the framebuffer holds it: bytes R, G, B, 255.
std::uint32_t rgba(std::uint32_t rgb) {
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16);
}

constexpr BlinkPhase SHOWN{true, true};

class BrowserScreen : public ::testing::Test {
protected:
    void SetUp() override { headless_reset(); }
    std::vector<std::uint32_t> render(BlinkPhase phase = SHOWN) {
        std::vector<std::uint32_t> px(FRAME_MAX_WIDTH * FRAME_HEIGHT, 0x12345678);
        frame_render(adapter(), phase, px.data());
        return px;
    }
    static std::uint32_t at(const std::vector<std::uint32_t>& px, int width, int x, int y) {
        return px[y * width + x];
    }
};

TEST_F(BrowserScreen, TextCellsAreTheirGlyphsInTheAttributesColours) {
    adapter().text[3][2] = Cell{'A', 0x1E};  // yellow on blue
    adapter().cursor_row = 24;
    auto px = render();
    EXPECT_EQ(frame_width(adapter()), 640);
    const std::uint8_t* glyph = font8x8_glyph('A');
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool on = glyph[y] & (0x80 >> x);
            EXPECT_EQ(at(px, 640, 16 + x, 24 + y), on ? rgba(0xFFFF55) : rgba(0x0000AA)) << x << "," << y;
        }
    EXPECT_EQ(at(px, 640, 24, 24), rgba(0x000000)) << "the next cell is a blank of attribute 07h";
    EXPECT_EQ(at(px, 640, 639, 199 - 8), rgba(0x000000)) << "every pixel is drawn";
}

TEST_F(BrowserScreen, CursorAndBlinkingCharactersFollowThePhase) {
    adapter().text[0][0] = Cell{0xDB, 0x8C};  // a blinking full block, light red
    adapter().cursor_row = 5;
    adapter().cursor_col = 7;
    EXPECT_TRUE(frame_blinks(adapter()));
    const std::uint32_t red = rgba(0xFF5555), grey = rgba(0xAAAAAA), black = rgba(0);
    struct Row { BlinkPhase phase; std::uint32_t block, cursor_line6, cursor_line5; };
    const Row rows[] = {
        {{true, true}, red, grey, black},
        {{false, true}, red, black, black},
        {{true, false}, black, grey, black},
    };
    for (const Row& r : rows) {
        auto px = render(r.phase);
        EXPECT_EQ(at(px, 640, 3, 3), r.block);
        EXPECT_EQ(at(px, 640, 7 * 8 + 3, 5 * 8 + 6), r.cursor_line6);
        EXPECT_EQ(at(px, 640, 7 * 8 + 3, 5 * 8 + 7), r.cursor_line6) << "lines 6 and 7";
        EXPECT_EQ(at(px, 640, 7 * 8 + 3, 5 * 8 + 5), r.cursor_line5);
    }
    // The phase: the cursor changes every 16 frames of 60 Hz, blinking
    // characters every 32.
    EXPECT_EQ(blink_phase_at(0), (BlinkPhase{true, true}));
    EXPECT_EQ(blink_phase_at(260), (BlinkPhase{true, true}));
    EXPECT_EQ(blink_phase_at(270), (BlinkPhase{false, true}));
    EXPECT_EQ(blink_phase_at(540), (BlinkPhase{true, false}));
    EXPECT_EQ(blink_phase_at(1070), (BlinkPhase{true, true}));
}

TEST_F(BrowserScreen, NothingBlinksWithTheCursorOffTheScreenOrInGraphics) {
    adapter().cursor_row = 25;
    EXPECT_FALSE(frame_blinks(adapter()));
    display_call(0x0004, 0, 0, 0);
    EXPECT_FALSE(frame_blinks(adapter()));
}

TEST_F(BrowserScreen, GraphicsModesAreTheCgaPixelsInThePalette) {
    display_call(0x0004, 0, 0, 0);
    display_call(0x0B00, 0x0001, 0, 0);  // background blue
    // Row 1 (odd rows live at 2000h): pixels 0 to 3 have the values 0 to 3.
    adapter().cga[0x2000] = 0x1B;
    auto px = render();
    EXPECT_EQ(frame_width(adapter()), 320);
    const std::uint32_t palette1[4] = {rgba(0x0000AA), rgba(0x00AAAA), rgba(0xAA00AA), rgba(0xAAAAAA)};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(px, 320, x, 1), palette1[x]) << x;
    EXPECT_EQ(at(px, 320, 0, 0), rgba(0x0000AA));
    display_call(0x0B00, 0x0100, 0, 0);  // palette 0
    px = render();
    EXPECT_EQ(at(px, 320, 1, 1), rgba(0x00AA00));

    display_call(0x0006, 0, 0, 0);
    adapter().cga[80] = 0x80;  // row 2, pixel 0
    px = render();
    EXPECT_EQ(frame_width(adapter()), 640);
    EXPECT_EQ(at(px, 640, 0, 2), rgba(0xFFFFFF)) << "mode 6 draws in white at power-on";
    EXPECT_EQ(at(px, 640, 1, 2), rgba(0x000000));
}

}  // namespace
