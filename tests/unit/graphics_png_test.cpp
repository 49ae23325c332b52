// Screenshots: the PNG written from video memory, decoded again with libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "graphics_support.h"
#include "platform/cga_pixels.h"
#include "platform/png_writer.h"

using namespace gfx_test;
using platform::adapter;

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // row 0 at the top
    std::uint32_t at(int x, int row) const { return rgb[row * width + x]; }
};

bool read_png(const std::string& path, Image* img) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) return false;
    img->width = static_cast<int>(image.width);
    img->height = static_cast<int>(image.height);
    img->rgb.resize(buf.size() / 3);
    for (std::size_t i = 0; i < img->rgb.size(); ++i)
        img->rgb[i] = (buf[3 * i] << 16) | (buf[3 * i + 1] << 8) | buf[3 * i + 2];
    return true;
}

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
    void TearDown() override { std::remove(path.c_str()); }
    std::string path = temp_path("shot.png");
};

TEST_F(Screenshot, ModeFourInBothPalettesOnABackground) {
    select_mode(4);
    set_colors('C', 1, 1);  // cyan, magenta, white on blue
    plot_point(0, 0);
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

    set_colors('G', 0, 0);  // green, red, brown on black
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    ASSERT_TRUE(read_png(path, &img));
    EXPECT_EQ(others(img, 0x000000),
              (Others{{{319, 0}, 0xAA5500}, {{100, 149}, 0xAA0000}, {{0, 199}, 0x00AA00}}));
}

TEST_F(Screenshot, ModeSixIsTheForegroundOnBlack) {
    select_mode(6);
    plot_point(639, 0);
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

TEST_F(Screenshot, InTextModeTheLastGraphicsModeIsPictured) {
    select_mode(6);
    // Keep the memory across the mode set (AL bit 7) to see what is pictured.
    platform::display_call(0x0083, 0, 0, 0);
    platform::cga_note_mode(3);
    ASSERT_EQ(adapter().video_mode, 3);
    ASSERT_TRUE(platform::png_write_screen(path.c_str()));
    Image img;
    ASSERT_TRUE(read_png(path, &img));
    EXPECT_EQ(img.width, 640);
}

TEST_F(Screenshot, AnUnwritablePathIsReported) {
    EXPECT_FALSE(platform::png_write_screen("/nonexistent-dir/x.png"));
}

TEST_F(Screenshot, WrittenAtExit) {
    std::remove(path.c_str());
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
