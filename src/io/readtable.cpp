// The initial read table and its macro characters. Each macro function is a
// SUBR of the form (fn stream char) that returns a one-element list of what
// it read, or NIL when it read nothing (a comment); a Lisp program may call
// them, replace them, or install functions of its own beside them.
#include "eval/args.h"
#include "eval/errors.h"
#include "memory/protect.h"
#include "io/reader.h"
#include "io/stream.h"
#include "memory/globals.h"

namespace {

inline constexpr int READ_TABLE_SIZE = 256;  // one entry per character code

// Takes the (stream char) arguments of a macro function; returns the stream.
Node* fetch_macro_args(Node* args) {
    Node* stream = fetch_stream_arg(args);
    fetch_arg_of_type(NodeType::FIXNUM, args);
    check_no_more_args(args);
    return stream;
}

// The one-element list a macro function returns.
Node* read_result(Node* x) {
    Node* v;
    ProtectMark m = protect_push(&v);
    v = x;
    v = make_cons_car(v);
    protect_restore(m);
    return v;
}

// (# stream char): the # syntax, dispatched on the character after it.
Node* read_macro_hash(Node* args) {
    Node* stream = fetch_macro_args(args);
    int c = stream_getc(stream);
    switch (c) {
    case '\'': return read_result(read_quoted(stream, s_function));
    case '(': return read_result(read_vector(stream));
    case 'x':
    case 'X': return read_result(read_hex(stream));
    case '\\': return read_result(make_fixnum(stream_getc(stream)));
    default: read_error_char("illegal character after #", c);
    }
}

// (' stream char) gives ((QUOTE x)).
Node* read_macro_quote(Node* args) {
    Node* stream = fetch_macro_args(args);
    return read_result(read_quoted(stream, s_quote));
}

// (" stream char) gives ("text").
Node* read_macro_string(Node* args) {
    Node* stream = fetch_macro_args(args);
    return read_result(read_string(stream));
}

// (` stream char) gives ((BACKQUOTE x)).
Node* read_macro_backquote(Node* args) {
    Node* stream = fetch_macro_args(args);
    return read_result(read_quoted(stream, s_backquote));
}

// (, stream char) gives ((COMMA x)), or ((COMMA-AT x)) for ",@".
Node* read_macro_comma(Node* args) {
    Node* stream = fetch_macro_args(args);
    Node* sym = s_comma;
    if (stream_peek(stream) == '@') {
        stream_getc(stream);
        sym = s_comma_at;
    }
    return read_result(read_quoted(stream, sym));
}

// (( stream char) gives the list up to the matching ")".
Node* read_macro_list(Node* args) {
    Node* stream = fetch_macro_args(args);
    return read_result(read_list(stream));
}

// ()): a ")" where an expression should start. Its arguments are ignored.
Node* read_macro_right_paren(Node*) { error_fail("misplaced right paren"); }

// (; stream char): skips to the end of the line and reads nothing.
Node* read_macro_comment(Node* args) {
    Node* stream = fetch_macro_args(args);
    int c;
    do c = stream_getc(stream);
    while (c != '\n' && c != -1);
    return nullptr;
}

void set_entry(int c, Node* entry) {
    set_vector_element(symbol_value(s_readtable), c, entry);
}

struct MacroCharacter {
    char c;
    bool terminating;
    SubrFn fn;
};

constexpr MacroCharacter MACRO_CHARACTERS[] = {
    {'#', false, read_macro_hash},   {'\'', true, read_macro_quote},
    {'"', true, read_macro_string},  {'`', true, read_macro_backquote},
    {',', true, read_macro_comma},   {'(', true, read_macro_list},
    {')', true, read_macro_right_paren}, {';', true, read_macro_comment},
};

}  // namespace

void read_table_init() {
    set_symbol_value(s_readtable, make_vector(READ_TABLE_SIZE));
    for (const char* p = "\t\n\f\r "; *p != '\0'; ++p) set_entry(*p, s_white_space);
    for (int c = '0'; c <= '9'; ++c) set_entry(c, s_constituent);
    for (int c = 'A'; c <= 'Z'; ++c) set_entry(c, s_constituent);
    for (int c = 'a'; c <= 'z'; ++c) set_entry(c, s_constituent);
    set_entry('@', s_constituent);
    for (const char* p = "!$%&*+-./:<=>?[]^_{}~"; *p != '\0'; ++p) set_entry(*p, s_constituent);
    for (const MacroCharacter& mc : MACRO_CHARACTERS) {
        // The entry is in the table before the SUBR is made, so the
        // collector reaches it through *READTABLE* meanwhile.
        Node* entry = make_cons(mc.terminating ? s_tmacro : s_nmacro, nullptr);
        set_entry(static_cast<unsigned char>(mc.c), entry);
        set_cdr(entry, make_subr(mc.fn, NodeType::SUBR));
    }
}
