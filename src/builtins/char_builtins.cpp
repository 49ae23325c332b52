// Reading and writing streams: READ, READ-CHAR, PEEK-CHAR, READ-LINE and
// WRITE-CHAR. A character is a FIXNUM of its code; the end of input is NIL.
#include <cctype>
#include "builtins/io_builtins.h"
#include "eval/args.h"
#include "io/reader.h"
#include "io/stream.h"
#include "io/text_buffer.h"
#include "memory/globals.h"
#include "memory/protect.h"

static Node* char_or_nil(int c) { return c == -1 ? nullptr : make_fixnum(c); }

// (READ [stream [eof-value [nested]]])
Node* bi_read(Node* args) {
    Node* stream = fetch_optional_stream(args, s_standard_input);
    Node* eof_value = consp(args) ? fetch_arg(args) : nullptr;
    bool nested = consp(args) ? fetch_arg(args) != nullptr : false;
    check_no_more_args(args);
    Node* expr = nullptr;
    ProtectMark m = protect_push(&expr);
    Node* result = read_expr(stream, &expr, nested) ? expr : eof_value;
    protect_restore(m);
    return result;
}

// (READ-CHAR [stream])
Node* bi_read_char(Node* args) {
    Node* stream = fetch_optional_stream(args, s_standard_input);
    check_no_more_args(args);
    return char_or_nil(stream_getc(stream));
}

// (PEEK-CHAR [skip-white-space [stream]])
Node* bi_peek_char(Node* args) {
    bool skip = consp(args) ? fetch_arg(args) != nullptr : false;
    Node* stream = fetch_optional_stream(args, s_standard_input);
    check_no_more_args(args);
    int c = stream_peek(stream);
    if (skip) {
        while (c >= 0 && c <= 255 && std::isspace(c)) {
            stream_getc(stream);
            c = stream_peek(stream);
        }
    }
    return char_or_nil(c);
}

// (WRITE-CHAR code [stream])
Node* bi_write_char(Node* args) {
    Node* code = fetch_arg_of_type(NodeType::FIXNUM, args);
    Node* stream = fetch_optional_stream(args, s_standard_output);
    check_no_more_args(args);
    stream_putc(stream, fixnum_int16(code));
    return code;
}

// (READ-LINE [stream]): the characters up to the next newline as a STRING,
// without the newline. The line is collected in a text buffer, whose room
// doubles as it fills, and then copied once into a STRING of its exact
// length, so a line of any length costs time in proportion to its length.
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
