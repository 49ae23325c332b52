// The emulated PC display adapter and keyboard: the machine state that the
// firmware stand-in works on. The console driver and the graphics code reach
// the machine only through display_call and the keyboard calls below; the
// backends (terminal, stream, headless) show or inspect this state.
#pragma once
#include <cstdint>

namespace platform {

inline constexpr int TEXT_ROWS = 25;      // the PC text screen
inline constexpr int TEXT_COLS = 80;
inline constexpr int CGA_BYTES = 0x4000;  // 16 KiB of CGA memory at B800h

struct Cell {
    std::uint8_t ch;
    std::uint8_t attr;
};

struct Adapter {
    Cell text[TEXT_ROWS][TEXT_COLS];   // page 0 of the text screen
    int cursor_row;
    int cursor_col;
    int video_mode;                    // BIOS video mode, 3 at start
    std::uint8_t cga[CGA_BYTES];       // video memory, interlaced rows
    int palette;                       // mode 4 palette: 0 or 1
    int background;                    // colour 0 to 15 (mode 4 background, mode 6 foreground)
};

// The one adapter of the machine.
Adapter& adapter();

// INT 10h: loads AX, BX, CX, DX, runs the video service, returns AX.
std::uint16_t display_call(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx);

// INT 16h function 00h: waits for a key and returns AX (AH scan code, AL character).
std::uint16_t bios_read_key();
// INT 16h function 01h: true and the waiting key's AX when one waits (left waiting).
bool bios_key_status(std::uint16_t* ax);

// All four registers of one INT 10h call, for the services that answer in
// more than AX (function 03h leaves the cursor in DH, DL).
struct VideoRegs {
    std::uint16_t ax, bx, cx, dx;
};
void display_int(VideoRegs& regs);

// Tells the backend that adapter memory changed outside display_call (the
// graphics code writes pixels straight into `cga`). Cheap: the backend
// redraws lazily, at the next keyboard call or flush.
void display_changed();

// The program has begun to lay out the screen (CLEAR, SET-CURSOR, the
// insert and delete built-ins, a mode change): from now on the terminal
// backend shows the whole 80 x 25 screen instead of scrolling lines.
void display_full_screen();

// ---- The graphics view (platform/cga_view.cpp) ------------------------------
// While video_mode is 4, 5 or 6 a terminal shows the CGA pixels, full screen,
// in the adapter's colours, instead of the 80 x 25 text cells; its last line
// shows the text row of the cursor, so a user can see what is typed. The
// terminal backend hands its screen over as follows:
//  - cga_view_wanted(): true while the adapter is in a graphics mode;
//  - cga_view_paint(fd, now): brings the picture on the terminal `fd` up to
//    date (the view reads the terminal size itself and repaints only cells
//    that changed). Call it from changed (now = false: painted at most every
//    40 ms, so drawing runs at full speed) and from flush, before waiting for
//    a key and at exit (now = true: painted at once if anything changed);
//  - cga_view_leave(fd): when the adapter is back in a text mode, before the
//    backend repaints its text: resets colours, shows the cursor, clears the
//    terminal, and forgets the picture so the next graphics mode paints anew.
//    Also at exit if the view was showing.
bool cga_view_wanted();
void cga_view_paint(int fd, bool now);
void cga_view_leave(int fd);
// True while the view owns the terminal (painted since the last leave).
bool cga_view_showing();

}  // namespace platform
