// The printer: the printed form of every value, in escaped mode (strings in
// quotes with backslash escapes) or plain mode (strings as their text). It
// allocates nothing itself; only an unnamed stream allocates as it is
// written to. The walk along a list's cdrs is a loop; the walk into cars and
// array elements recurses, and stops at PRINT_DEPTH_LIMIT nested levels,
// printing "..." for what lies deeper, so no structure can exhaust the
// machine stack.
#include "io/printer.h"

#include <cstdint>
#include <cstdio>

#include "io/stream.h"
#include "toplevel/globals.h"

void format_flonum(char* buf, double v) { std::snprintf(buf, 32, "%g", v); }

namespace {

// The helpers that format into a buffer are kept out of print_node, so the
// frame of the recursion stays small.
[[gnu::noinline]] void print_fixnum(Node* stream, const Node* n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(fixnum_value(n)));
    stream_puts(stream, buf);
}

[[gnu::noinline]] void print_flonum(Node* stream, const Node* n) {
    char buf[32];
    format_flonum(buf, flonum_value(n));
    stream_puts(stream, buf);
}

// "#<Name: #address>", the address in lower-case hexadecimal.
[[gnu::noinline]] void print_identity(Node* stream, const char* name, const Node* n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "#<%s: #%lx>", name,
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(n)));
    stream_puts(stream, buf);
}

// Escaped mode: control bytes, backslash and the bytes 128 to 255 as escapes
// that the reader reads back (except ESC, written \e, which it reads as e).
[[gnu::noinline]] void print_quoted_string(Node* stream, const Node* n) {
    stream_putc(stream, '"');
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(string_text(n));
         *p != 0; ++p) {
        unsigned c = *p;
        if (c >= 32 && c < 128 && c != '\\') {
            stream_putc(stream, static_cast<int>(c));
            continue;
        }
        stream_putc(stream, '\\');
        switch (c) {
        case 9: stream_putc(stream, 't'); break;
        case 10: stream_putc(stream, 'n'); break;
        case 13: stream_putc(stream, 'r'); break;
        case 27: stream_putc(stream, 'e'); break;
        case '\\': stream_putc(stream, '\\'); break;
        default: {
            char buf[8];
            std::snprintf(buf, sizeof buf, "%03o", c);
            stream_puts(stream, buf);
        }
        }
    }
    stream_putc(stream, '"');
}

void print_node(Node* stream, Node* v, bool escape, int depth) {
    if (v == nullptr) {
        stream_puts(stream, "NIL");
        return;
    }
    switch (node_type(v)) {
    case NodeType::CONS:
        if (depth >= PRINT_DEPTH_LIMIT) {
            stream_puts(stream, "...");
            return;
        }
        stream_putc(stream, '(');
        for (;;) {
            print_node(stream, car(v), escape, depth + 1);
            Node* rest = cdr(v);
            if (rest == nullptr) break;
            if (consp(rest)) {
                stream_putc(stream, ' ');
                v = rest;
                continue;
            }
            stream_puts(stream, " . ");
            print_node(stream, rest, escape, depth + 1);
            break;
        }
        stream_putc(stream, ')');
        return;
    case NodeType::ARRAY:
        if (depth >= PRINT_DEPTH_LIMIT) {
            stream_puts(stream, "...");
            return;
        }
        stream_puts(stream, "#(");
        for (int i = 0; i < vector_size(v); ++i) {
            if (i > 0) stream_putc(stream, ' ');
            print_node(stream, vector_element(v, i), escape, depth + 1);
        }
        stream_putc(stream, ')');
        return;
    case NodeType::SYMBOL: stream_puts(stream, symbol_name(v)); return;
    case NodeType::FIXNUM: print_fixnum(stream, v); return;
    case NodeType::FLONUM: print_flonum(stream, v); return;
    case NodeType::STRING:
        if (escape) print_quoted_string(stream, v);
        else stream_puts(stream, string_text(v));
        return;
    case NodeType::SUBR: print_identity(stream, "Subr", v); return;
    case NodeType::FSUBR: print_identity(stream, "FSubr", v); return;
    case NodeType::OBJECT: print_identity(stream, "Object", v); return;
    case NodeType::FILE: print_identity(stream, "File", v); return;
    case NodeType::FREE: print_identity(stream, "Free", v); return;
    }
    print_identity(stream, "Foo", v);
}

}  // namespace

void print_expr(Node* stream, Node* value, bool escape) { print_node(stream, value, escape, 0); }

void std_print(Node* value) {
    Node* out = std_output();
    print_expr(out, value, true);
    stream_newline(out);
}
