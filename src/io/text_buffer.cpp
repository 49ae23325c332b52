// Growing a text buffer: into a STRING twice as large each time it fills.
#include "io/text_buffer.h"
#include <cstring>

void text_init(TextBuffer* b) {
    b->data = b->local;
    b->len = 0;
    b->cap = LOCAL_TEXT - 1;
    b->local[0] = '\0';
}

void text_append(TextBuffer* b, int c) {
    if (b->len == b->cap) {
        std::size_t bigger = b->cap * 2 + 1;
        Node* grown = make_empty_string(bigger);  // b->spill keeps the old text
        std::memcpy(string_text(grown), b->data, b->len);
        string_text(grown)[b->len] = '\0';
        b->spill = grown;
        b->data = string_text(grown);
        b->cap = bigger;
    }
    b->data[b->len++] = static_cast<char>(c);
    b->data[b->len] = '\0';
}
