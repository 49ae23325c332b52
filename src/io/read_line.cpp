// (READ-LINE [stream]): the characters up to the next newline as a STRING,
// without the newline. Lines of any length are collected in chunks of 100
// characters: each full chunk makes a new STRING holding the text so far.
#include <cstring>
#include "builtins/args.h"
#include "eval/protect.h"
#include "io/io_args.h"
#include "io/io_builtins.h"
#include "io/stream.h"
#include "toplevel/globals.h"

static constexpr std::size_t LINE_CHUNK = 100;

// A new STRING of the previous result's `before` characters followed by
// `n` characters of the chunk.
static Node* extend_line(Node* previous, std::size_t before, const char* chunk, std::size_t n) {
    Node* s = make_empty_string(before + n);
    char* text = string_text(s);
    if (previous != nullptr) std::memcpy(text, string_text(previous), before);
    std::memcpy(text + before, chunk, n);
    text[before + n] = '\0';
    return s;
}

Node* bi_read_line(Node* args) {
    Node* result = nullptr;
    ProtectMark m = protect_push(&result);
    Node* stream = fetch_optional_stream(args, s_standard_input);
    check_no_more_args(args);
    char chunk[LINE_CHUNK];
    std::size_t n = 0;       // characters in the chunk
    std::size_t before = 0;  // characters already in result
    int c;
    while ((c = stream_getc(stream)) != '\n' && c != -1) {
        if (n == LINE_CHUNK) {
            result = extend_line(result, before, chunk, n);
            before += n;
            n = 0;
        }
        chunk[n++] = static_cast<char>(c);
    }
    if (c == -1 && before == 0 && n == 0) {
        protect_restore(m);
        return nullptr;
    }
    if (result == nullptr || n != 0) result = extend_line(result, before, chunk, n);
    protect_restore(m);
    return result;
}
