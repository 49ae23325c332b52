// The terminal picture of the graphics modes: its layout, and that it paints
// only what changed, when it is due, and hands the terminal back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <string>
#include "graphics_support.h"
#include "platform/cga_view.h"

using namespace gfx_test;
using platform::adapter;

namespace {

TEST(CgaViewLayout, KeepsFourToThreeAndFitsAboveTheStatusLine) {
    const int sizes[][2] = {{25, 80}, {24, 80}, {50, 200}, {60, 100}, {10, 300}, {2, 4}, {1, 1}};
    for (const auto& s : sizes) {
        int rows = s[0], cols = s[1];
        platform::ViewLayout l = platform::cga_view_layout(rows, cols);
        SCOPED_TRACE(testing::Message() << rows << " x " << cols);
        EXPECT_GE(l.top, 0);
        EXPECT_GE(l.left, 0);
        EXPECT_LE(l.left + l.width, cols);
        int avail = rows > 1 ? rows - 1 : rows;
        EXPECT_LE(l.top + (l.height + 1) / 2, avail);
        // One side fills its room; the other is within a pixel of 4:3.
        EXPECT_TRUE(l.width == cols || l.height == 2 * avail || l.width == 1 || l.height == 1);
        if (l.width > 8 && l.height > 8) {
            EXPECT_NEAR(l.width * 3.0 / 4.0, l.height, 1.0);
        }
    }
    platform::ViewLayout l = platform::cga_view_layout(25, 80);
    EXPECT_EQ(l.width, 64);
    EXPECT_EQ(l.height, 48);
    EXPECT_EQ(l.left, 8);
    EXPECT_EQ(l.top, 0);
}

// A file stands in for the terminal: no window size, so 80 x 25 is assumed.
class CgaView : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_machine();
        std::snprintf(path, sizeof path, "/tmp/morva_view_%d", static_cast<int>(getpid()));
        fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        platform::cga_view_leave(fd);
        close(fd);
        unlink(path);
    }
    // What the view wrote since the last call.
    std::string written() {
        off_t end = lseek(fd, 0, SEEK_END);
        std::string s(static_cast<std::size_t>(end - taken), '\0');
        if (pread(fd, s.data(), s.size(), taken) != static_cast<ssize_t>(s.size())) s.clear();
        taken = end;
        return s;
    }
    char path[64];
    int fd = -1;
    off_t taken = 0;
};

TEST_F(CgaView, PaintsNothingInTextMode) {
    platform::cga_view_paint(fd, true);
    EXPECT_FALSE(platform::cga_view_showing());
    EXPECT_EQ(written(), "");
}

TEST_F(CgaView, PaintsChangesOnlyAndWhenDue) {
    select_mode(4);
    platform::cga_view_paint(fd, true);
    std::string first = written();
    EXPECT_TRUE(platform::cga_view_showing());
    EXPECT_NE(first.find("\x1b[2J"), std::string::npos);  // a new picture starts clean
    EXPECT_NE(first.find("\x1b[48;2;0;0;0m"), std::string::npos);  // black background, 24-bit

    platform::cga_view_paint(fd, true);
    EXPECT_EQ(written(), "");  // nothing changed, nothing written

    set_colors(1, 1, 0);
    draw_line(0, 0, 319, 199);  // a diagonal across the picture
    platform::cga_view_paint(fd, false);  // too soon after the last paint: held back
    EXPECT_EQ(written(), "");
    platform::cga_view_paint(fd, true);
    std::string diagonal = written();
    EXPECT_NE(diagonal.find("\x1b[38;2;0;170;170m"), std::string::npos);  // cyan
    EXPECT_EQ(diagonal.find("\x1b[2J"), std::string::npos);

    plot_point(300, 10);  // one pixel: one cell and the status line are written
    platform::cga_view_paint(fd, true);
    std::string one = written();
    EXPECT_LT(one.size(), 200u);
    EXPECT_EQ(one.find("\xe2\x96\x80"), one.rfind("\xe2\x96\x80"));  // a single half block
    EXPECT_NE(one.find("\xe2\x96\x80"), std::string::npos);

    set_colors(1, 0, 0);  // palette 0: the diagonal turns green
    platform::cga_view_paint(fd, true);
    EXPECT_NE(written().find("\x1b[38;2;0;170;0m"), std::string::npos);
}

TEST_F(CgaView, ShowsTheTextRowOfTheCursorOnTheLastLine) {
    select_mode(6);
    for (const char* p = "> (CIRCLE 1 2 3)"; *p; ++p) platform::display_call(0x0E00 | std::uint8_t(*p), 7, 0, 0);
    platform::cga_view_paint(fd, true);
    std::string s = written();
    EXPECT_NE(s.find("\x1b[25;1H> (CIRCLE 1 2 3)"), std::string::npos);
    EXPECT_NE(s.find("\x1b[25;17H\x1b[?25h"), std::string::npos);  // the cursor after the text
}

TEST_F(CgaView, LeavingGivesTheTerminalBack) {
    select_mode(4);
    platform::cga_view_paint(fd, true);
    written();
    select_mode(3);
    platform::cga_view_leave(fd);
    EXPECT_FALSE(platform::cga_view_showing());
    EXPECT_EQ(written(), "\x1b[0m\x1b[2J\x1b[H\x1b[?25h");
    platform::cga_view_leave(fd);  // once only
    EXPECT_EQ(written(), "");
    select_mode(4);  // a new graphics mode paints afresh
    platform::cga_view_paint(fd, true);
    EXPECT_NE(written().find("\x1b[2J"), std::string::npos);
}

}  // namespace
