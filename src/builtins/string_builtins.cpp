// Strings and the name hash: HASH, STRCAT, SUBSTR, STRING, CHAR. Every
// string result is a new node; no existing text is changed. Characters are
// signed 8-bit codes for CHAR and HASH; positions and lengths are the low
// 16 bits of a FIXNUM, signed. SUBSTR never reads outside its string: the
// characters it selects are those of the requested span that exist.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "eval/args.h"
#include "builtins/symbols_strings.h"
#include "eval/errors.h"
#include "memory/symbols.h"

// (HASH name n): the first argument's type is looked at only after the
// count check. An n of 0 gives 0, as there is no bucket to choose.
Node* bi_hash(Node* args) {
    Node* name = fetch_arg(args);
    std::int16_t n = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
    check_no_more_args(args);
    const char* text;
    if (symbolp(name))
        text = symbol_name(name);
    else if (stringp(name))
        text = string_text(name);
    else
        error_raise("bad argument type", name);
    return make_fixnum(hash_name(text, n));
}

// (STRCAT string...): every argument is checked before anything is made.
Node* bi_strcat(Node* args) {
    std::size_t total = 0;
    for (Node* p = args; p != nullptr;)
        total += std::strlen(string_text(fetch_arg_of_type(NodeType::STRING, p)));
    Node* result = make_empty_string(total);  // the arguments stay reachable through args
    char* out = string_text(result);
    for (Node* p = args; consp(p); p = cdr(p)) {
        const char* text = string_text(car(p));
        std::size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        out += n;
    }
    *out = '\0';
    return result;
}

// (SUBSTR string start [length]): start counts from 1. The span is
// positions start to start + length - 1, cut to the positions 1 to L that
// exist; with no length it runs to the end. So a start past the end, a
// negative length or a span wholly before position 1 give the empty string.
Node* bi_substr(Node* args) {
    Node* s = fetch_arg_of_type(NodeType::STRING, args);
    std::int32_t start = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
    std::int64_t len = static_cast<std::int64_t>(std::strlen(string_text(s)));
    std::int64_t last = len;
    if (args != nullptr) {
        std::int32_t length = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
        last = static_cast<std::int64_t>(start) + length - 1;
    }
    check_no_more_args(args);
    std::int64_t first = start < 1 ? 1 : start;
    if (last > len) last = len;
    std::int64_t count = last >= first ? last - first + 1 : 0;
    if (count == 0) first = 1;
    // make_string_len copies from the text of s, which args keeps alive.
    return make_string_len(string_text(s) + (first - 1), static_cast<std::size_t>(count));
}

// (STRING code): one character, the low 8 bits of the code; 0 gives "".
Node* bi_string(Node* args) {
    Node* code = fetch_arg_of_type(NodeType::FIXNUM, args);
    check_no_more_args(args);
    char c = static_cast<char>(fixnum_value(code) & 0xFF);
    return make_string_len(&c, c != '\0' ? 1 : 0);
}

// (CHAR string index): index counts from 0; the code is signed 8-bit.
Node* bi_char(Node* args) {
    Node* s = fetch_arg_of_type(NodeType::STRING, args);
    std::int16_t i = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
    check_no_more_args(args);
    const char* text = string_text(s);
    if (i < 0 || static_cast<std::size_t>(i) >= std::strlen(text))
        error_raise("index out of range", make_fixnum(i));
    return make_fixnum(static_cast<signed char>(text[i]));
}
