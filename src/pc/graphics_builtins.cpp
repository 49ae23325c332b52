// The drawing built-ins: thin SUBRs that fetch their FIXNUM arguments (each
// read as the signed 16-bit value of its low 16 bits) and hand them to the
// graphics routines. All return NIL.
#include "eval/args.h"
#include "pc/graphics.h"
#include "platform/adapter.h"

namespace {

inline std::int16_t fetch_int16(Node*& args) {
    return fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
}

}  // namespace

// (MODE mode)
Node* bi_mode(Node* args) {
    std::int16_t n = fetch_int16(args);
    check_no_more_args(args);
    select_mode(n);
    return nullptr;
}

// (COLORS colour palette background)
Node* bi_colors(Node* args) {
    std::int16_t color = fetch_int16(args);
    std::int16_t palette = fetch_int16(args);
    std::int16_t background = fetch_int16(args);
    check_no_more_args(args);
    set_colors(color, palette, background);
    return nullptr;
}

// (ASPECT-RATIO a b)
Node* bi_aspect_ratio(Node* args) {
    std::int16_t a = fetch_int16(args);
    std::int16_t b = fetch_int16(args);
    check_no_more_args(args);
    aspect_num = a;
    aspect_den = b;
    return nullptr;
}

// (POINT x y)
Node* bi_point(Node* args) {
    std::int16_t x = fetch_int16(args);
    std::int16_t y = fetch_int16(args);
    check_no_more_args(args);
    plot_point(x, y);
    platform::display_changed();
    return nullptr;
}

// (LINE x1 y1 x2 y2)
Node* bi_line(Node* args) {
    std::int16_t x1 = fetch_int16(args);
    std::int16_t y1 = fetch_int16(args);
    std::int16_t x2 = fetch_int16(args);
    std::int16_t y2 = fetch_int16(args);
    check_no_more_args(args);
    draw_line(x1, y1, x2, y2);
    platform::display_changed();
    return nullptr;
}

// (CIRCLE x y radius)
Node* bi_circle(Node* args) {
    std::int16_t x = fetch_int16(args);
    std::int16_t y = fetch_int16(args);
    std::int16_t r = fetch_int16(args);
    check_no_more_args(args);
    draw_circle(x, y, r);
    platform::display_changed();
    return nullptr;
}
