// (READ-LINE [stream]): the characters up to the next newline as a STRING,
// without the newline. The line is collected in a text buffer, whose room
// doubles as it fills, and then copied once into a STRING of its exact
// length, so a line of any length costs time in proportion to its length.
#include "eval/args.h"
#include "memory/protect.h"
#include "builtins/io_builtins.h"
#include "io/stream.h"
#include "io/text_buffer.h"
#include "memory/globals.h"

Node* bi_read_line(Node* args) {
    TextBuffer b;
    ProtectMark m = protect_push(&b.spill);
    Node* stream = fetch_optional_stream(args, s_standard_input);
    check_no_more_args(args);
    text_init(&b);
    int c;
    while ((c = stream_getc(stream)) != '\n' && c != -1) text_append(&b, c);
    Node* result = nullptr;
    if (c != -1 || b.len != 0) result = make_string_len(b.data, b.len);
    protect_restore(m);
    return result;
}
