// Screenshots: the PNG written from video memory, decoded again with libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "graphics_support.h"
#include "platform/cga_pixels.h"
#include "platform/font8x8.h"
#include "platform/png_writer.h"

using namespace gfx_test;
using platform::adapter;

namespace {

// Puts pictures and text on the emulated screen, has them written as a PNG, and decodes that file
// with libpng to compare colours. read_png turns the file into an Image, and others lists the
// pixels that differ from the background, top row first, so expected lists must follow that order.
// Drawing counts y from the bottom while the image counts rows from the top, so a point at y
// appears in row 199 - y. The exit tests run in a child process, because the picture is written
// only as the program ends.
void screen_text(const char* s) {
    // Function 0Eh is the BIOS teletype output, with the character in the low byte. The text must
    // be plain ASCII: where char is signed, a negative one would overwrite the function code.
    for (; *s; ++s) platform::display_call(static_cast<std::uint16_t>(0x0E00 | *s), 7, 0, 0);
}

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // row 0 at the top
    // No range check: x must be below width and row below height.
    std::uint32_t at(int x, int row) const { return rgb[row * width + x]; }
};

// Returns false and leaves *img untouched if the file cannot be opened or decoded.
bool read_png(const std::string& path, Image* img) {
    // libpng's simplified API requires the structure to be zeroed and its version set before
    // reading begins.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Must be set between begin and finish: libpng then converts any colour type to three bytes a
    // pixel, and PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(image));
    // Row stride 0 means tightly packed rows, top row first.
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) return false;
    img->width = static_cast<int>(image.width);
    img->height = static_cast<int>(image.height);
    img->rgb.resize(buf.size() / 3);
    // Packs red, green and blue as 0xRRGGBB, so the bytes 00 AA AA become 0x00AAAA.
    for (std::size_t i = 0; i < img->rgb.size(); ++i)
        img->rgb[i] = (buf[3 * i] << 16) | (buf[3 * i + 1] << 8) | buf[3 * i + 2];
    return true;
}

// The process id keeps test programs running at the same time from sharing a file.
std::string temp_path(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/morva_" + std::to_string(getpid()) + "_" + name;
}

// Pixels of the picture other than `fill`, as (x, row) -> colour.
std::vector<std::pair<std::pair<int, int>, std::uint32_t>> others(const Image& img, std::uint32_t fill) {
    std::vector<std::pair<std::pair<int, int>, std::uint32_t>> v;
    for (int row = 0; row < img.height; ++row)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, row) != fill) v.push_back({{x, row}, img.at(x, row)});
    return v;
}

using Others = std::vector<std::pair<std::pair<int, int>, std::uint32_t>>;

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override { fresh_machine(); }
    // Tests that write nothing have no file here; the failed remove is ignored.
    void TearDown() override { std::remove(path.c_str()); }
    std::string path = temp_path("shot.png");
};

TEST_F(Screenshot, ModeFourInBothPalettesOnABackground) {
    select_mode(4);
    set_colors('C', 1, 1);  // cyan, magenta, white on blue
    plot_point(0, 0);
    // Assigned directly, so palette and background stay as set_colors left them.
    draw_color = 3;
    plot_point(319, 199);
    draw_color = 2;
    plot_point(100, 50);
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    Image img;
    ASSERT_TRUE(read_png(path, &img));
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 200);
    EXPECT_EQ(others(img, 0x0000AA),
              (Others{{{319, 0}, 0xAAAAAA}, {{100, 149}, 0xAA00AA}, {{0, 199}, 0x00AAAA}}));

    // Nothing is redrawn: the same pixel values 1, 2 and 3 must come out in the other palette's
    // colours, so the colours are looked up when the file is written.
    set_colors('G', 0, 0);  // green, red, brown on black
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    ASSERT_TRUE(read_png(path, &img));
    EXPECT_EQ(others(img, 0x000000),
              (Others{{{319, 0}, 0xAA5500}, {{100, 149}, 0xAA0000}, {{0, 199}, 0x00AA00}}));
}

TEST_F(Screenshot, ModeSixIsTheForegroundOnBlack) {
    select_mode(6);
    plot_point(639, 0);
    // A horizontal line includes both ends, hence four pixels, x 0 to 3, in the top image row.
    draw_line(0, 199, 3, 199);
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    Image img;
    ASSERT_TRUE(read_png(path, &img));
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 200);
    EXPECT_EQ(others(img, 0x000000), (Others{{{0, 0}, 0xFFFFFF}, {{1, 0}, 0xFFFFFF}, {{2, 0}, 0xFFFFFF},
                                             {{3, 0}, 0xFFFFFF}, {{639, 199}, 0xFFFFFF}}));
    set_colors(1, 0, 4);  // the background call sets the foreground in mode 6
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    ASSERT_TRUE(read_png(path, &img));
    EXPECT_EQ(img.at(639, 199), 0xAA0000u);
}

// The picture has to outlive the switch to text mode, and text written afterwards must not show in
// it.
TEST_F(Screenshot, BackInTextModeTheLastGraphicsPictureIsWritten) {
    select_mode(6);
    plot_point(639, 0);
    select_mode(3);  // clears video memory
    screen_text("back in text");
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    Image img;
    ASSERT_TRUE(read_png(path, &img));
    ASSERT_EQ(img.width, 640);
    EXPECT_EQ(others(img, 0x000000), (Others{{{639, 199}, 0xFFFFFF}}));
}

// Never in a graphics mode: the 80 x 25 text screen, each cell's glyph in
// its attribute's colours.
TEST_F(Screenshot, TextScreenDrawnWithTheFont) {
    platform::display_call(0x0200, 0, 0, 0x0102);  // row 1, column 2
    // Function 09h writes the character in the low byte once. Attribute 1Eh is background 1, blue,
    // and foreground 14, yellow.
    platform::display_call(0x0941, 0x1E, 1, 0);     // 'A', yellow on blue
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    Image img;
    ASSERT_TRUE(read_png(path, &img));
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 200);
    // Eight bytes, top row first, with bit 7 leftmost. The cell at row 1, column 2 starts at pixel
    // (16, 8).
    const std::uint8_t* a = font8x8_glyph('A');
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(img.at(16 + x, 8 + y), (a[y] & (0x80 >> x)) ? 0xFFFF55u : 0x0000AAu) << x << "," << y;
    // Everything else is blank cells in light grey on black: black.
    EXPECT_EQ(others(img, 0).size(), 64u);
}

TEST_F(Screenshot, AnUnwritablePathIsReported) {
    EXPECT_FALSE(platform::png_write_screen("/nonexistent-dir/x.png"));
    // An accepted path would be written when the test program itself ends, so outside a child
    // process only paths that must be refused are passed.
    EXPECT_FALSE(screenshot_at_exit("/nonexistent-dir/x.png"));
    EXPECT_FALSE(screenshot_at_exit("/"));
}

TEST_F(Screenshot, AFailedWriteAtExitEndsWithStatusOne) {
    std::string dir = temp_path("gone");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    std::string inside = dir + "/shot.png";
    // The child asks for exit status 0, but the failed write must turn it into 1. Status 3 would
    // mean the path was refused at the start. The rmdir works only if screenshot_at_exit left no
    // file in the directory.
    EXPECT_EXIT(
        {
            if (!screenshot_at_exit(inside.c_str())) std::exit(3);
            rmdir(dir.c_str());  // the path is gone by the time the program ends
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "cannot write screenshot");
    // Cleans up if the child stopped before its own rmdir; otherwise it fails harmlessly.
    rmdir(dir.c_str());
}

TEST_F(Screenshot, WrittenAtExit) {
    // With no old file left, whatever is read below must come from the child.
    std::remove(path.c_str());
    // The request comes before the mode and the line, so the picture must be taken at exit and not
    // at the call. The child is forked with path already set, so both processes name the same
    // file.
    EXPECT_EXIT(
        {
            screenshot_at_exit(path.c_str());
            select_mode(4);
            draw_line(0, 0, 319, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    Image img;
    ASSERT_TRUE(read_png(path, &img));
    ASSERT_EQ(img.width, 320);
    for (int x = 0; x < 320; ++x) ASSERT_EQ(img.at(x, 199), 0x00AAAAu) << x;
    EXPECT_EQ(others(img, 0).size(), 320u);
}

}  // namespace
