// Unnamed streams for tests of the reader and the printer: one filled with
// a text, and the text written to one.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include "memory/protect.h"
#include "io/stream.h"
#include "memory/node.h"

// Makes *s, a registered variable, an unnamed stream holding the text.
inline void fill_stream(Node** s, std::string_view text) {
    *s = make_cons(nullptr, nullptr);
    for (unsigned char c : text) stream_putc(*s, c);
}

// Takes every character queued in an unnamed stream.
inline std::string drain_stream(Node* s) {
    std::string out;
    for (int c; (c = stream_getc(s)) != -1;) out += static_cast<char>(c);
    return out;
}
