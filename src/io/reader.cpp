// The reader: expressions from the characters of a stream, as the read table
// in *READTABLE* classifies them. Tokens and string literals are collected in
// a TextBuffer, which starts in the caller's frame and moves into a STRING
// node when it fills, so no text is ever cut short, nested reads (a break
// loop entered while a token is being typed) each have their own buffer, and
// a jump out of the middle of a token leaves nothing behind but garbage.
#include "io/reader.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "io/stream.h"
#include "io/text_buffer.h"
#include "memory/symbols.h"
#include "memory/globals.h"

namespace {

int upcase(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

// The white-space test of read_list and read_vector (the read table is not
// consulted there): tab, newline, vertical tab, form feed, return, space.
bool is_c_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int skip_space_and_peek(Node* stream) {
    for (;;) {
        int c = stream_peek(stream);
        if (!is_c_space(c)) return c;
        stream_getc(stream);
    }
}

bool continues_token(Node* entry) {
    return entry == s_constituent || (consp(entry) && car(entry) == s_nmacro);
}

}  // namespace

// ---- the read table -------------------------------------------------------------

Node* read_table_entry(int c) {
    Node* table = symbol_value(s_readtable);
    if (!arrayp(table) || c < 0 || c >= vector_size(table)) return nullptr;
    return vector_element(table, c);
}

// ---- expressions ----------------------------------------------------------------

// The stream is held here for the whole read, because the caller may have
// it only as the value of a variable that a macro function could change.
// Within the read, each macro function's argument list holds it.
bool read_expr(Node* stream, Node** out, bool nested) {
    if (!nested) read_depth = 0;
    Node* s;
    ProtectMark m = protect_push(&s);
    s = stream;
    ReadOutcome r;
    do r = read_one(s, out);
    while (r == ReadOutcome::NOTHING);
    protect_restore(m);
    return r == ReadOutcome::EXPR;
}

ReadOutcome read_one(Node* stream, Node** out) {
    int c = stream_getc(stream);
    if (c == -1) return ReadOutcome::END;
    Node* entry = read_table_entry(c);
    if (entry == s_white_space) return ReadOutcome::NOTHING;
    if (entry == s_constituent) {
        *out = read_token(stream, c);
        return ReadOutcome::EXPR;
    }
    if (consp(entry)) {
        // The macro function gets (stream char); it and the list are held
        // while it runs, which may be any Lisp code.
        Node *fun, *args;
        ProtectMark m = protect_push(&fun, &args);
        fun = cdr(entry);
        args = make_fixnum(c);
        args = make_cons_car(args);
        args = make_cons(stream, args);
        Node* r = apply_function(fun, args);
        protect_restore(m);
        if (!consp(r)) return ReadOutcome::NOTHING;
        *out = car(r);
        return ReadOutcome::EXPR;
    }
    read_error_char("illegal character", c);
}

Node* read_token(Node* stream, int c) {
    TextBuffer b;
    ProtectMark m = protect_push(&b.spill);
    text_init(&b);
    for (;;) {
        text_append(&b, upcase(c));
        int next = stream_peek(stream);
        if (next == -1 || !continues_token(read_table_entry(next))) break;
        c = stream_getc(stream);
    }
    const char* text = text_end(&b);
    Node* value = parse_number(text);
    if (value == nullptr) value = intern(std::string_view(text), false);
    protect_restore(m);
    return value;
}

Node* parse_number(const char* token) {
    const char* p = token;
    if (*p == '+' || *p == '-') ++p;
    int int_digits = 0, frac_digits = 0;
    for (; is_digit(*p); ++p) ++int_digits;
    if (*p == '.') {
        for (++p; is_digit(*p); ++p) ++frac_digits;
    }
    if ((int_digits > 0 || frac_digits > 0) && *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        for (; is_digit(*p); ++p) ++frac_digits;
    }
    if ((int_digits == 0 && frac_digits == 0) || *p != '\0') return nullptr;

    // The conversions stop at anything they do not take (a final "." or an
    // exponent marker without digits), which drops it as the syntax asks.
    const char* text = token[0] == '+' ? token + 1 : token;
    if (frac_digits > 0) return make_flonum(std::strtod(text, nullptr));
    // A 32-bit decimal conversion saturates outside its range.
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    return make_fixnum(static_cast<std::int32_t>(v));
}

Node* read_quoted(Node* stream, Node* sym) {
    Node *list, *x;
    ProtectMark m = protect_push(&list, &x);
    list = make_cons_car(nullptr);
    list = make_cons(sym, list);
    if (!read_expr(stream, &x, true)) eof_error(stream);
    set_car(cdr(list), x);
    protect_restore(m);
    return list;
}

Node* read_list(Node* stream) {
    ++read_depth;
    Node *list, *last, *x;
    ProtectMark m = protect_push(&list, &last, &x);
    for (;;) {
        if (skip_space_and_peek(stream) == ')') break;
        ReadOutcome r = read_one(stream, &x);
        if (r == ReadOutcome::END) eof_error(stream);
        if (r == ReadOutcome::NOTHING) continue;
        if (x == s_dot) {
            if (list == nullptr) error_fail("invalid dotted pair");
            if (!read_expr(stream, &x, true)) eof_error(stream);
            set_cdr(last, x);
            if (skip_space_and_peek(stream) != ')') error_fail("invalid dotted pair");
            break;
        }
        Node* cell = make_cons_car(x);
        if (last == nullptr) list = cell;
        else set_cdr(last, cell);
        last = cell;
    }
    stream_getc(stream);
    --read_depth;
    protect_restore(m);
    return list;
}

Node* read_vector(Node* stream) {
    Node *list, *last, *x;
    ProtectMark m = protect_push(&list, &last, &x);
    int count = 0;
    for (;;) {
        int c = skip_space_and_peek(stream);
        if (c == ')') break;
        if (c == -1) eof_error(stream);
        ReadOutcome r = read_one(stream, &x);
        if (r == ReadOutcome::END) eof_error(stream);
        if (r == ReadOutcome::NOTHING) continue;
        Node* cell = make_cons_car(x);
        if (last == nullptr) list = cell;
        else set_cdr(last, cell);
        last = cell;
        ++count;
    }
    stream_getc(stream);
    x = make_vector(count);
    int i = 0;
    for (Node* p = list; p != nullptr; p = cdr(p)) set_vector_element(x, i++, car(p));
    Node* vector = x;
    protect_restore(m);
    return vector;
}

Node* read_hex(Node* stream) {
    std::uint32_t value = 0;
    for (;;) {
        int c = stream_peek(stream);
        if (c == -1) break;
        c = upcase(c);
        int digit;
        if (is_digit(c)) digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        stream_getc(stream);
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return make_fixnum(static_cast<std::int32_t>(value));
}

namespace {

int string_getc(Node* stream) {
    int c = stream_getc(stream);
    if (c == -1) eof_error(stream);
    return c;
}

// The character a backslash escape stands for; c follows the backslash.
int string_escape(Node* stream, int c) {
    switch (c) {
    case 'e': return 27;  // as the printer writes the escape character
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    default: break;
    }
    if (c >= '0' && c <= '7') {
        int d2 = string_getc(stream);
        int d3 = string_getc(stream);
        return ((c - '0') * 64 + (d2 - '0') * 8 + (d3 - '0')) & 0xFF;
    }
    return c;
}

}  // namespace

Node* read_string(Node* stream) {
    TextBuffer b;
    ProtectMark m = protect_push(&b.spill);
    text_init(&b);
    for (;;) {
        int c = string_getc(stream);
        if (c == '"') break;
        if (c == '\\') c = string_escape(stream, string_getc(stream));
        text_append(&b, c);
    }
    // A zero byte ends a STRING's text: what follows it is dropped here.
    Node* s = make_string(text_end(&b));
    protect_restore(m);
    return s;
}

void read_error_char(const char* message, int c) {
    // The value stays registered while the error line is printed (which may
    // allocate); the jump that follows resets the protect stack.
    Node* value;
    protect_push(&value);
    value = make_fixnum(c);
    error_raise(message, value);
}

void eof_error(Node* stream) {
    stream_getc(stream);
    error_fail("unexpected EOF");
}
