// A growable text for readers of tokens, strings and lines. It starts in
// the owner's frame and moves into a STRING node when it fills, doubling
// its room each time, so text of any length is collected in linear time and
// a jump out of the middle leaves nothing behind but garbage for the
// collector. The text is ended by a zero byte at every step, so the STRING
// holding it is well formed whenever the collector can see it.
#pragma once
#include <cstddef>
#include "memory/node.h"

inline constexpr std::size_t LOCAL_TEXT = 256;  // bytes kept in the frame

// `spill` is registered on the protect stack by the owner before text_init;
// once the local room is used up the text lives in the STRING node held
// there (the collector never moves a text, so `data` stays valid while the
// node is held).
struct TextBuffer {
    char local[LOCAL_TEXT];
    char* data;
    std::size_t len;
    std::size_t cap;  // characters that fit, not counting the end byte
    Node* spill;
};

void text_init(TextBuffer* b);
void text_append(TextBuffer* b, int c);  // may collect
// The text, ended by its zero byte (valid while the buffer lives).
inline const char* text_end(const TextBuffer* b) { return b->data; }
