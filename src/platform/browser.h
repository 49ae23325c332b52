// The browser backend: the interpreter runs in a Web Worker whose memory the
// page shares. The page writes keys and pasted text into rings in that
// memory and wakes the interpreter; the interpreter draws the screen into a
// framebuffer there (platform/browser_screen.h) and the page copies it to
// its canvas.
//
// BrowserShared is the whole interface between the two sides; its layout is
// fixed (the page's script reads it at these byte offsets, all 32-bit words
// unless said otherwise):
//    0 wake         futex word: the page adds 1 after every change it makes
//    4 key_write    bytes the page has written into `keys` (a running count)
//    8 key_read     bytes the interpreter has taken from `keys`
//   12 paste_write  the same for `paste`
//   16 paste_read
//   20 frame_state  0: the page is ready for a frame; 1: a frame waits in `pixels`
//   24 frame_width  of the waiting frame (320 or 640)
//   28 frame_height (200)
//   32 ended        1 once the interpreter has ended
//   36 bells        bells rung so far
//   40 keys         KEY_RING bytes: one message per key press, a length byte
//                   (1 to 31) and the bytes a terminal sends for that key
//   ... paste       PASTE_RING bytes of UTF-8 text, lines ended by "\n"
//   ... pixels      FRAME_MAX_WIDTH x FRAME_HEIGHT words (R, G, B, 255)
// Each ring is written only by the page and read only by the interpreter;
// a count is stored after the bytes it covers. The adapter's layout is fixed
// the same way (text cells at 0, cursor row and column at 4000 and 4004,
// the mode at 4008).
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/browser_screen.h"

namespace platform {

inline constexpr int KEY_RING = 1024;
inline constexpr int PASTE_RING = 1 << 16;

struct BrowserShared {
    std::uint32_t wake;
    std::uint32_t key_write, key_read;      // running counts, wrapping at 2^32
    std::uint32_t paste_write, paste_read;
    std::int32_t frame_state, frame_width, frame_height;
    std::int32_t ended;
    std::int32_t bells;
    std::uint8_t keys[KEY_RING];
    std::uint8_t paste[PASTE_RING];
    std::uint32_t pixels[FRAME_MAX_WIDTH * FRAME_HEIGHT];
};
static_assert(offsetof(BrowserShared, keys) == 40);
static_assert(offsetof(BrowserShared, paste) == 40 + KEY_RING);
static_assert(offsetof(BrowserShared, pixels) == 40 + KEY_RING + PASTE_RING);

}  // namespace platform

// For the page's script: the address of the shared block, and of the
// adapter (the page reads its text cells to copy the screen as text).
extern "C" platform::BrowserShared* morva_browser_shared();
extern "C" const platform::Adapter* morva_adapter();
