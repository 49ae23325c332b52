// The console driver: console byte input and output for the stream layer,
// the break keys, and the banner.
#pragma once
#include <cstdio>

void console_start(const char* banner);  // banner nullptr: start without one
int console_getc(std::FILE* f);
void console_putc(int c, std::FILE* f);
void poll_break_keys();
void console_drop_line();
// Flushes console output (before waiting for input, and at exit).
void console_flush();
// Before a fatal message: flushes the console and gives the terminal back,
// so that the message is written to (and stays on) the terminal's own screen.
void console_prepare_fatal();
