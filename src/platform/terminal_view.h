// How the terminal backend shows the emulated screen. Two views: line view
// (the teletype's output passed on as it comes, so it scrolls into the
// terminal's history) and, once a program lays out the screen, full-screen
// view (the terminal's alternate screen holding the 80 x 25 cells, redrawn
// by difference). All output goes through the stdout FILE, so it stays in
// order with anything else written there; nothing is written until a flush.
#pragma once
#include <cstdint>

namespace platform {

void view_start();
void view_teletype(std::uint8_t c, std::uint8_t attr, int col_before);
void view_changed();
void view_enter_full_screen();
bool view_is_full_screen();
// The terminal's size changed (flag only; safe in a signal handler).
void view_note_resize();
// Brings the terminal up to date and flushes.
void view_flush();
// Puts the terminal's own screen and colours back (for a child, at exit).
void view_leave();
// Takes the terminal again after view_leave.
void view_reenter();
// After a stop (SIGTSTP/SIGCONT): the terminal's own screen was put back
// behind the view's back; the view takes the terminal again and repaints.
void view_after_stop();
// The bytes that undo what the view has set up, for a signal handler to
// write() as they are: colours, cursor, alternate screen.
const char* view_emergency_reset();

}  // namespace platform
