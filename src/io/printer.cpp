// The printer: the printed form of every value, in escaped mode (strings in
// quotes with backslash escapes) or plain mode (strings as their text). It
// allocates no nodes itself; only an unnamed stream allocates as it is
// written to. Lists and arrays nested to any depth are printed by a loop
// that keeps its place in each open one on the walk stack; only if that
// stack can grow no further does a deeper part print as "...".
#include "io/printer.h"

#include <cstdint>
#include <cstdio>

#include "io/stream.h"
#include "memory/node_types.h"
#include "memory/walk_stack.h"
#include "memory/globals.h"

void format_flonum(char* buf, double v) { std::snprintf(buf, 32, "%g", v); }

namespace {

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

// Escaped mode: control bytes, backslash, double quote and the bytes 128 to
// 255 as escapes, each of which the reader reads back to the same byte.
[[gnu::noinline]] void print_quoted_string(Node* stream, const Node* n) {
    stream_putc(stream, '"');
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(string_text(n));
         *p != 0; ++p) {
        unsigned c = *p;
        if (c >= 32 && c < 128 && c != '\\' && c != '"') {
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
        case '"': stream_putc(stream, '"'); break;
        default: {
            char buf[8];
            std::snprintf(buf, sizeof buf, "%03o", c);
            stream_puts(stream, buf);
        }
        }
    }
    stream_putc(stream, '"');
}

// An atom: every value but a CONS or a non-empty ARRAY.
void print_atom(Node* stream, Node* v, bool escape) {
    if (v == nullptr) {
        stream_puts(stream, "NIL");
        return;
    }
    switch (node_type(v)) {
    case NodeType::CONS: break;
    case NodeType::ARRAY: stream_puts(stream, "#()"); return;
    case NodeType::SYMBOL: stream_puts(stream, symbol_name(v)); return;
    case NodeType::FIXNUM: print_fixnum(stream, v); return;
    case NodeType::FLONUM: print_flonum(stream, v); return;
    case NodeType::STRING:
        if (escape) print_quoted_string(stream, v);
        else stream_puts(stream, string_text(v));
        return;
    default: break;
    }
    // The rest print as their identity; a tag no type has as "Foo".
    const NodeTypeFacts* row = node_type_row(node_type(v));
    print_identity(stream, row != nullptr && row->identity != nullptr ? row->identity : "Foo", v);
}

bool is_open_structure(Node* v) {
    return v != nullptr && (node_type(v) == NodeType::CONS ||
                            (node_type(v) == NodeType::ARRAY && vector_size(v) > 0));
}

// Where the walk is inside an open list or array (the entry's index).
constexpr std::intptr_t IN_CAR = 0;   // a list cell: printing its car
constexpr std::intptr_t IN_TAIL = 1;  // a list cell: printing its dotted tail

// The walk: a list or array being printed has an entry on the walk stack
// saying where in it the walk is; finishing one element moves that entry on.
void print_node(Node* stream, Node* v, bool escape) {
    WalkMark base = walk_mark();
    for (;;) {
        // Print v, or open it and go on with its first element.
        while (is_open_structure(v)) {
            bool list = consp(v);
            if (!walk_push(v, nullptr, IN_CAR)) {
                stream_puts(stream, "...");  // no memory left to go deeper
                break;
            }
            stream_puts(stream, list ? "(" : "#(");
            v = list ? car(v) : vector_element(v, 0);
        }
        if (!is_open_structure(v)) print_atom(stream, v, escape);
        // Close what is finished; find the next element to print.
        for (;;) {
            if (walk_height == base) {
                walk_restore(base);
                return;
            }
            // The entry is moved on before anything is written: writing may
            // open a break loop whose walks reallocate the walk stack.
            WalkEntry& at = walk_top();
            Node* cell = at.node;
            if (consp(cell)) {
                Node* rest = cdr(cell);
                if (at.index == IN_CAR && consp(rest)) {
                    at.node = rest;
                    v = car(rest);
                    stream_putc(stream, ' ');
                    break;
                }
                if (at.index == IN_CAR && rest != nullptr) {
                    at.index = IN_TAIL;
                    v = rest;
                    stream_puts(stream, " . ");
                    break;
                }
            } else if (at.index + 1 < vector_size(cell)) {
                ++at.index;
                v = vector_element(cell, static_cast<int>(at.index));
                stream_putc(stream, ' ');
                break;
            }
            stream_putc(stream, ')');
            walk_pop();
        }
    }
}

}  // namespace

void print_expr(Node* stream, Node* value, bool escape) { print_node(stream, value, escape); }

void std_print(Node* value) {
    Node* out = std_output();
    print_expr(out, value, true);
    stream_newline(out);
}
