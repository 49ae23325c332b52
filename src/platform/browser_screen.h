// The page's picture of the emulated display: the adapter drawn into an RGBA
// framebuffer in real pixels, which the page copies to its canvas. Text
// modes are 80 x 25 cells of 8 x 8 glyphs (640 x 200) in the attributes'
// colours, with the blinking underline cursor of lines 6 and 7; modes 4 and
// 5 are the 320 x 200 CGA pixels and mode 6 the 640 x 200 ones, in the
// adapter's palette. The page stretches the picture to the screen's 4:3.
// Pure functions of the adapter state: nothing here writes it.
#pragma once
#include <cstdint>
#include "platform/adapter.h"
#include "platform/font8x8.h"

namespace platform {

inline constexpr int FRAME_MAX_WIDTH = 640;
inline constexpr int FRAME_HEIGHT = 200;

// The blinking: the cursor shows while `cursor_on`, characters whose
// attribute has bit 7 set while `blink_on` (the CGA's blink, at half the
// cursor's rate).
struct BlinkPhase {
    bool cursor_on;
    bool blink_on;
    bool operator==(const BlinkPhase&) const = default;
};
// The phase at `ms` milliseconds: the cursor changes every 267 ms (16
// frames at 60 Hz), blinking characters every 533 ms.
BlinkPhase blink_phase_at(double ms);

// Width in pixels of the picture of the adapter's current mode.
int frame_width(const Adapter& a);

// True when the picture of `a` changes with the blink phase (text mode: the
// cursor is on the screen or some cell blinks).
bool frame_blinks(const Adapter& a);

// Draws the picture of `a` into `pixels` (frame_width(a) x FRAME_HEIGHT,
// rows top first, each pixel the bytes R, G, B, 255 in memory order).
void frame_render(const Adapter& a, BlinkPhase phase, std::uint32_t* pixels);

}  // namespace platform
