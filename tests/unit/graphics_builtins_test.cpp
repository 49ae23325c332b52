// The drawing built-ins as Lisp calls: the 16-bit reading of their integer
// arguments and the letter codes the reader gives, seen in video memory.
#include <gtest/gtest.h>
#include "console_support.h"
#include "graphics_support.h"

using namespace gfx_test;
using platform::adapter;

namespace {

class GraphicsBuiltins : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_interpreter();
        fresh_machine();
    }
    // Evaluates the forms in order inside an error context; all must return NIL.
    static void run(std::initializer_list<const char*> forms) {
        for (const char* f : forms) {
            Node* value = reinterpret_cast<Node*>(1);
            int code = run_guarded([&] { value = eval_text(f); });
            ASSERT_EQ(code, 0) << f;
            ASSERT_EQ(value, nullptr) << f;
        }
    }
};

TEST_F(GraphicsBuiltins, ModeByLetterAndByLow16Bits) {
    run({"(MODE #\\M)"});
    EXPECT_EQ(adapter().video_mode, 4);
    run({"(MODE #\\h)"});
    EXPECT_EQ(adapter().video_mode, 6);
    run({"(MODE #\\L)"});
    EXPECT_EQ(adapter().video_mode, 3);
    run({"(MODE 65540)"});  // 10004h: the low 16 bits are 4
    EXPECT_EQ(adapter().video_mode, 4);
    run({"(MODE 7)", "(MODE -65532)"});  // -65532 is FFFF0004h: 4 again
    EXPECT_EQ(adapter().video_mode, 4);
    EXPECT_EQ(max_x, 319);
}

TEST_F(GraphicsBuiltins, PointsWithWrappedCoordinates) {
    run({"(MODE 4)", "(POINT 65536 65735)"});  // (0, 199)
    EXPECT_EQ(lit_pixels(), (PixelSet{{0, 199}}));
    EXPECT_EQ(adapter().cga[0], 0x40);
    run({"(POINT 65535 0)", "(POINT 320 0)"});  // x = -1 and 320: dropped
    EXPECT_EQ(lit_pixels(), (PixelSet{{0, 199}}));
}

TEST_F(GraphicsBuiltins, ColorsByLetterPaletteAndBackground) {
    run({"(MODE 4)", "(COLORS #\\w 1 2)", "(POINT 0 0)"});
    EXPECT_EQ(adapter().cga[0x3EF0], 0xC0);
    EXPECT_EQ(adapter().palette, 1);
    EXPECT_EQ(adapter().background, 2);
    run({"(COLORS #\\R 0 65537)", "(POINT 1 0)"});
    EXPECT_EQ(adapter().cga[0x3EF0], 0xE0);
    EXPECT_EQ(adapter().palette, 0);
    EXPECT_EQ(adapter().background, 1);
    run({"(COLORS 5 65536 0)", "(POINT 0 0)"});  // colour 0; palette 10000h reads as 0
    EXPECT_EQ(adapter().cga[0x3EF0], 0x20);
    EXPECT_EQ(adapter().palette, 0);
}

TEST_F(GraphicsBuiltins, LinesCirclesAndAspect) {
    run({"(MODE 6)", "(LINE 0 0 10 10)"});
    EXPECT_EQ(lit_pixels().size(), 10u);
    run({"(MODE 4)", "(CIRCLE 100 100 1)"});
    EXPECT_EQ(lit_pixels(), (PixelSet{{99, 100}, {101, 100}, {100, 99}, {100, 101}}));
    run({"(ASPECT-RATIO 65542 5)"});  // 6 and 5 again
    EXPECT_EQ(aspect_num, 6);
    EXPECT_EQ(aspect_den, 5);
    run({"(ASPECT-RATIO -1 40000)"});
    EXPECT_EQ(aspect_num, -1);
    EXPECT_EQ(aspect_den, -25536);
}

}  // namespace
