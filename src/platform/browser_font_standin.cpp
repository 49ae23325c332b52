// TEMPORARY stand-in until the real 8 x 8 font lands: every character but
// the blanks is a hollow box.
#include "platform/font8x8.h"

namespace platform {

const std::uint8_t* font8x8_glyph(unsigned char code) {
    static const std::uint8_t blank[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    static const std::uint8_t box[8] = {0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x00};
    return code == 0 || code == 32 || code == 255 ? blank : box;
}

}  // namespace platform
