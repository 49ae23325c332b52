// Streams: NIL (always at its end, swallows output), FILE nodes (files, or
// the console for the run time's standard input and output) and unnamed
// streams (a CONS used as a character queue: car the queued FIXNUMs, oldest
// first; cdr the last cell). The console prompt is written here, when the
// first character of a new console line is wanted.
#pragma once
#include <cstdint>
#include <cstdio>
#include "memory/node.h"

// The console behind the run time's standard input and output. The console
// driver sits above the streams: it fills these in at start-up. Until then
// the bytes go to and come from the C library's streams.
struct ConsoleBytes {
    int (*getc)(std::FILE* f);
    void (*putc)(int c, std::FILE* f);
};
extern ConsoleBytes console_bytes;

extern bool at_line_start;
extern std::int16_t read_depth;
extern std::int64_t output_count;
// Characters taken from any stream since start-up: a loop that reads can
// tell whether an attempt to read got anywhere.
extern std::uint64_t input_taken;

int stream_getc(Node* s);
int stream_peek(Node* s);
void stream_putc(Node* s, int c);
void stream_puts(Node* s, const char* text);
void stream_newline(Node* s);
void std_puts(const char* text);

// The streams the system itself reads and writes: the global values of
// *STANDARD-INPUT* and *STANDARD-OUTPUT*, or the console when the value
// is not a stream that can be used (not NIL, an open FILE node, or an
// unnamed stream whose head can be read from, for input, or whose tail can
// be written to, for output), so that a bad assignment never silences the
// error lines or crashes the top level, and every input is read.
Node* std_input();
Node* std_output();
void discard_input_line();
