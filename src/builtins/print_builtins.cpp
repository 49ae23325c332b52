// PRINT, PRIN1, PRINC, TERPRI, FLATSIZE and FLATC: printing values to a
// stream, and measuring printed lengths by printing to the null stream,
// which writes nothing but counts every character.
#include <cstdint>
#include "eval/args.h"
#include "builtins/io_builtins.h"
#include "io/printer.h"
#include "io/stream.h"
#include "memory/globals.h"

static Node* print_value(Node* args, bool escape, bool newline) {
    Node* value = fetch_arg(args);
    Node* stream = fetch_optional_stream(args, s_standard_output);
    check_no_more_args(args);
    print_expr(stream, value, escape);
    if (newline) stream_newline(stream);
    return value;
}

// (PRINT value [stream])
Node* bi_print(Node* args) { return print_value(args, true, true); }
// (PRIN1 value [stream])
Node* bi_prin1(Node* args) { return print_value(args, true, false); }
// (PRINC value [stream])
Node* bi_princ(Node* args) { return print_value(args, false, false); }

// (TERPRI [stream])
Node* bi_terpri(Node* args) {
    Node* stream = fetch_optional_stream(args, s_standard_output);
    check_no_more_args(args);
    stream_newline(stream);
    return nullptr;
}

// The count is kept whole rather than in 16 bits, so that the length of a
// long printed form is never reported wrapped.
static Node* printed_length(Node* args, bool escape) {
    Node* value = fetch_arg(args);
    check_no_more_args(args);
    output_count = 0;
    print_expr(nullptr, value, escape);
    std::int64_t n = output_count;
    if (n > INT32_MAX) n = INT32_MAX;
    return make_fixnum(static_cast<std::int32_t>(n));
}

// (FLATSIZE value)
Node* bi_flatsize(Node* args) { return printed_length(args, true); }
// (FLATC value)
Node* bi_flatc(Node* args) { return printed_length(args, false); }
