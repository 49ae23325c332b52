// Lines and circles: the exact pixel sets they leave in video memory, and
// figures far outside the screen or with odd parameters staying inside it.
#include <gtest/gtest.h>
#include <algorithm>
#include "graphics_support.h"

using namespace gfx_test;
using platform::adapter;

namespace {

// Draws lines and circles into the emulated video memory and compares the lit pixels with sets
// written out by hand or derived. line_pixels and circle_pixels do the round trip: clear the
// memory, draw one figure, read the nonzero pixels back. They leave mode, colour and aspect ratio
// alone, so a test sets those first and they hold for the figures that follow. SetUp has to select
// a graphics mode, because drawing before one leaves no pixel.
class Figures : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_machine();
        select_mode(4);
    }
};

// Takes int so that the case tables need no casts. Values must lie in -32768..32767, or the casts
// change them before the line is drawn.
PixelSet line_pixels(int x1, int y1, int x2, int y2) {
    clear_memory();
    draw_line(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
              static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
    return lit_pixels();
}

// The shape also depends on aspect_num and aspect_den as they stand at the call; select_mode(4)
// sets them to 6 and 5.
PixelSet circle_pixels(int x, int y, int r) {
    clear_memory();
    draw_circle(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                static_cast<std::int16_t>(r));
    return lit_pixels();
}

// Both ends are included, so diagonal(0, 9) is the ten pixels that a line from (0, 0) to (10, 10)
// leaves.
PixelSet diagonal(int from, int to) {
    PixelSet s;
    for (int i = from; i <= to; ++i) s.insert({i, i});
    return s;
}

// A sloped line stops one pixel short of its right end, whichever end is given first. Horizontal
// and vertical lines include both ends: x 0 to 10 gives 11 pixels.
TEST_F(Figures, LinePixelSets) {
    struct LineCase {
        int x1, y1, x2, y2;
        PixelSet want;
    };
    PixelSet horizontal;
    for (int x = 0; x <= 10; ++x) horizontal.insert({x, 0});
    PixelSet vertical;
    for (int y = 3; y <= 9; ++y) vertical.insert({5, y});
    // Halves round onward from the left end. From (0, 0) to (3, 10) the row y = 5 has x = 5 * 3 /
    // 10 = 1.5 and lights x = 2; from (0, 3) to (6, 0) the column x = 1 has y = 2.5 and lights y =
    // 2.
    const LineCase cases[] = {
        {0, 0, 10, 10, diagonal(0, 9)},
        {10, 10, 0, 0, diagonal(0, 9)},
        {0, 0, 10, 0, horizontal},
        {10, 0, 0, 0, horizontal},
        {5, 9, 5, 3, vertical},
        {5, 3, 5, 9, vertical},
        {0, 0, 3, 10, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 9}}},
        {3, 10, 0, 0, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 9}}},
        {0, 3, 6, 0, {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 0}}},  // falling, x major
        {7, 7, 7, 7, {{7, 7}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line_pixels(c.x1, c.y1, c.x2, c.y2), c.want)
            << "(LINE " << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << ")";
}

// One pixel is set for each step along the longer axis, the right end excluded: (0, 0) to (37, 12)
// gives 37, not 38.
TEST_F(Figures, ASlopedLineSetsMaxOfDxAndDyPixels) {
    const int ends[][4] = {{0, 0, 37, 12}, {300, 5, 10, 190}, {50, 199, 60, 0}, {0, 100, 319, 99}};
    for (const auto& e : ends) {
        PixelSet s = line_pixels(e[0], e[1], e[2], e[3]);
        int want = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
        EXPECT_EQ(static_cast<int>(s.size()), want) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
        // Index in e of the left end's x; 2 - left is the other end's. For {300, 5, 10, 190} it is
        // 2, so (10, 190) must be lit and (300, 5) must not.
        int left = e[0] < e[2] ? 0 : 2;
        EXPECT_EQ(s.count({e[left], e[left + 1]}), 1u);         // the left end is drawn
        EXPECT_EQ(s.count({e[2 - left], e[3 - left]}), 0u);     // the right end is not
    }
}

// An end left of the screen: the straight line between the ends, clipped.
TEST_F(Figures, ALineWithANegativeXIsTheClippedStraightLine) {
    // The same slope drawn wholly on the screen serves as the reference. Its columns 15 to 39,
    // moved left by 15, must match the clipped line pixel for pixel; moving the outside end to x =
    // 0 instead would change the slope from 20/40 to 20/25.
    PixelSet whole = line_pixels(0, 0, 40, 20);
    PixelSet shifted;
    for (auto [x, y] : whole)
        if (x >= 15) shifted.insert({x - 15, y});
    EXPECT_EQ(line_pixels(-15, 0, 25, 20), shifted);
    EXPECT_EQ(line_pixels(25, 20, -15, 0), shifted);
    // The ends are 65535 apart, more than a signed 16-bit difference can hold, yet each on-screen
    // column, and in the next check each row, is set once.
    EXPECT_EQ(line_pixels(-32768, 5, 32767, 5).size(), 320u);
    EXPECT_EQ(line_pixels(10, -32768, 10, 32767).size(), 200u);
    EXPECT_EQ(line_pixels(-32768, -32768, 32767, 32767), diagonal(0, 199));
}

TEST_F(Figures, CircleOfRadiusZeroIsItsCentre) {
    EXPECT_EQ(circle_pixels(100, 100, 0), (PixelSet{{100, 100}}));
    EXPECT_EQ(circle_pixels(319, 199, 0), (PixelSet{{319, 199}}));
}

TEST_F(Figures, CircleOfRadiusOneIsFourPixels) {
    EXPECT_EQ(circle_pixels(100, 100, 1), (PixelSet{{99, 100}, {101, 100}, {100, 99}, {100, 101}}));
}

// Bounding box of a pixel set, all four bounds inclusive.
struct Extent {
    int min_x, max_x, min_y, max_y;
};

Extent extent(const PixelSet& s) {
    // Starts inside out, beyond any screen coordinate, so the first pixel replaces all four
    // bounds. An empty set keeps min above max.
    Extent e{1 << 20, -1, 1 << 20, -1};
    for (auto [x, y] : s) {
        e.min_x = std::min(e.min_x, x);
        e.max_x = std::max(e.max_x, x);
        e.min_y = std::min(e.min_y, y);
        e.max_y = std::max(e.max_y, y);
    }
    return e;
}

// The outline is closed: every pixel has a neighbour (8-connected) on the
// outline, and every column between the horizontal extremes is reached.
void expect_closed_outline(const PixelSet& s) {
    Extent e = extent(s);
    for (auto [x, y] : s) {
        int neighbours = 0;
        // The offset (0, 0) is skipped, since a pixel would otherwise count as its own neighbour.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((dx || dy) && s.count({x + dx, y + dy})) ++neighbours;
        ASSERT_GE(neighbours, 1) << x << "," << y;
    }
    // Catches a gap that splits the outline into separate pieces, each of which could still pass
    // the neighbour check. The ASSERTs end only this helper; the calling test goes on.
    for (int x = e.min_x; x <= e.max_x; ++x) {
        bool any = false;
        for (int y = e.min_y; y <= e.max_y && !any; ++y) any = s.count({x, y}) != 0;
        ASSERT_TRUE(any) << "column " << x;
    }
}

// The radius counts in full across, 160 - 50 to 160 + 50. Upward it shrinks by the square root of
// 5/6: 50 * 0.913 = 45.6, which shows as 45 rows.
TEST_F(Figures, CircleExtremesInModeFour) {
    PixelSet s = circle_pixels(160, 100, 50);
    Extent e = extent(s);
    EXPECT_EQ(e.min_x, 110);
    EXPECT_EQ(e.max_x, 210);
    EXPECT_EQ(e.min_y, 55);
    EXPECT_EQ(e.max_y, 145);
    EXPECT_EQ(s.count({110, 100}), 1u);
    EXPECT_EQ(s.count({210, 100}), 1u);
    expect_closed_outline(s);
}

// At 4 : 1 the height factor is the square root of 1/4, so radius 50 reaches 25 rows up and down.
TEST_F(Figures, CircleExtremesInModeSix) {
    select_mode(6);
    PixelSet s = circle_pixels(320, 100, 50);
    Extent e = extent(s);
    EXPECT_EQ(e.min_x, 270);
    EXPECT_EQ(e.max_x, 370);
    EXPECT_EQ(e.min_y, 75);
    EXPECT_EQ(e.max_y, 125);
    expect_closed_outline(s);
}

TEST_F(Figures, SmallCirclesWhereTheStepsRunOutStayClosed) {
    select_mode(6);  // aspect 4 : 1, where phase 1 reaches x = 0 for radii 2 and 4
    for (int r : {2, 3, 4, 5}) {
        SCOPED_TRACE(r);
        PixelSet s = circle_pixels(320, 100, r);
        Extent e = extent(s);
        EXPECT_EQ(e.min_x, 320 - r);
        EXPECT_EQ(e.max_x, 320 + r);
        // An upper bound of half the radius, rounded up: radius 5 may reach 3 rows above the
        // centre. The width is checked exactly, the height only against this limit.
        EXPECT_LE(e.max_y - 100, (r + 1) / 2);
        expect_closed_outline(s);
        expect_closed_outline(s);
    }
}

TEST_F(Figures, ANegativeRadiusDrawsTheSameCircle) {
    EXPECT_EQ(circle_pixels(160, 100, -50), circle_pixels(160, 100, 50));
    EXPECT_EQ(circle_pixels(160, 100, -1), circle_pixels(160, 100, 1));
}

TEST_F(Figures, AspectRatiosOutsideOneToThirtyOne) {
    // Zero or negative: no ellipse, nothing drawn (radius 0 is still a point).
    for (auto [a, b] : {std::pair{0, 5}, {6, 0}, {-6, 5}, {6, -5}, {0, 0}}) {
        // Set directly and not through select_mode, which would put 6 and 5 back. Both circles
        // below use the pair.
        aspect_num = static_cast<std::int16_t>(a);
        aspect_den = static_cast<std::int16_t>(b);
        EXPECT_TRUE(circle_pixels(160, 100, 30).empty()) << a << " " << b;
        // The point needs no ratio, so it must appear even for 0 : 0.
        EXPECT_EQ(circle_pixels(160, 100, 0), (PixelSet{{160, 100}}));
    }
    // Large values with an ordinary ratio draw what the reduced ratio draws.
    aspect_num = 6;
    aspect_den = 5;
    PixelSet six_five = circle_pixels(160, 100, 40);
    // 600 : 500 reduces to 6 : 5, so the two pictures must be equal although the products formed
    // from them are a hundred times larger.
    aspect_num = 600;
    aspect_den = 500;
    EXPECT_EQ(circle_pixels(160, 100, 40), six_five);
    // Ratios beyond 31 either way are drawn as 31.
    aspect_num = 31;
    aspect_den = 1;
    PixelSet flat = circle_pixels(160, 100, 100);
    // aspect_den is still 1, so this is 32767 : 1 against the 31 : 1 picture just drawn.
    aspect_num = 32767;
    EXPECT_EQ(circle_pixels(160, 100, 100), flat);
    aspect_num = 1;
    aspect_den = 31;
    PixelSet tall = circle_pixels(160, 100, 15);
    aspect_den = 32767;
    EXPECT_EQ(circle_pixels(160, 100, 15), tall);
    expect_closed_outline(tall);
    expect_closed_outline(flat);
}

// Figures reaching far off the screen in every direction: the machine state
// next to video memory is untouched and only on-screen pixels change.
TEST_F(Figures, HugeFiguresStayInVideoMemory) {
    // auto drops the reference, so this is a full copy of the adapter state and not a second view
    // of it.
    const auto before = adapter();
    const int centres[][2] = {{160, 100}, {-32768, -32768}, {32767, 32767}, {0, 199}, {-30000, 100}};
    // -32768 has no positive counterpart in 16 bits, so taking its absolute value needs a wider
    // type.
    const int radii[] = {32767, -32768, 20000, 150};
    const std::pair<int, int> aspects[] = {{6, 5}, {4, 1}, {1, 31}, {31, 1}, {1, 1}};
    for (const auto& c : centres)
        for (int r : radii)
            for (auto [a, b] : aspects) {
                aspect_num = static_cast<std::int16_t>(a);
                aspect_den = static_cast<std::int16_t>(b);
                // Called directly, with no clearing in between: the pixels of all 100 circles pile
                // up for the final count.
                draw_circle(static_cast<std::int16_t>(c[0]), static_cast<std::int16_t>(c[1]),
                            static_cast<std::int16_t>(r));
            }
    EXPECT_EQ(adapter().palette, before.palette);
    EXPECT_EQ(adapter().background, before.background);
    EXPECT_EQ(adapter().video_mode, before.video_mode);
    EXPECT_EQ(std::memcmp(adapter().text, before.text, sizeof before.text), 0);
    EXPECT_GT(nonzero_bytes(), 0);  // the big circles around the centre cross the screen
}

}  // namespace
