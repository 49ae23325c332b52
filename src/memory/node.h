// The Node: the one fixed-size cell that holds every Lisp value but NIL.
// NIL is the null pointer. Every cell has a type tag, a flag byte (the
// collector's marks and a few facts the evaluator keeps about the cell) and
// two payload fields whose meaning depends on the type. Constructors take
// cells from the collector (memory/collector.h) and may therefore run a
// collection: callers protect what they hold.
#pragma once
#include <cstdint>
#include <cstdio>
#include <type_traits>

struct Node;
using SubrFn = Node* (*)(Node* args);

enum class NodeType : std::uint8_t {
    FREE = 0, SUBR = 1, FSUBR = 2, CONS = 3, SYMBOL = 4, FIXNUM = 5,
    STRING = 6, OBJECT = 7, FILE_STREAM = 8, FLONUM = 9, ARRAY = 10,
};
inline constexpr int NODE_TYPE_LAST = 10;

inline constexpr std::uint8_t FLAG_MARK = 1;  // reached by the mark phase
inline constexpr std::uint8_t FLAG_LEFT = 2;  // pointer reversal is inside `left`
inline constexpr std::uint8_t FLAG_COLLECTOR = FLAG_MARK | FLAG_LEFT;  // cleared by each sweep
// Flags that stay with a live cell until it is freed (memory/env_census.h):
inline constexpr std::uint8_t FLAG_BOUND = 4;        // SYMBOL: bound in a frame at some time
inline constexpr std::uint8_t FLAG_WATCHED = 8;      // SYMBOL: its bindings are counted
inline constexpr std::uint8_t FLAG_OWN_CLOSURE = 4;  // CONS: a closure the evaluator made

// A FILE node's saved character when nothing has been peeked. No byte
// (0..255) and not end of input (-1) can take this value.
inline constexpr int NO_SAVED_CHAR = -1000;

struct Node {
    NodeType type;
    std::uint8_t flags;
    // Room the first word has beside the tag and flags. A STRING that owns
    // its text keeps here the size in bytes of the block holding it (the
    // text's room plus the end byte), so releasing the text never has to
    // read it. During a collection an ARRAY or OBJECT on the mark walk's way
    // back keeps here the index of the element the walk is inside.
    std::uint32_t aux;
    union {
        Node* node;          // CONS car, SYMBOL name cell, FREE (NIL)
        SubrFn subr;         // SUBR, FSUBR
        std::int32_t fix;    // FIXNUM
        float flo;           // FLONUM
        std::intptr_t count; // ARRAY, OBJECT element count; STRING static flag
        std::FILE* file;     // FILE handle, null once closed
    } left;
    union {
        Node* node;          // CONS cdr, SYMBOL value, FREE next cell
        char* text;          // STRING
        Node** elements;     // ARRAY, OBJECT
        std::intptr_t saved; // FILE saved character
    } right;
};
static_assert(std::is_trivially_destructible_v<Node>);
static_assert(std::is_trivially_copyable_v<Node>);
// A header word (tag, flags, aux) and two pointer-sized fields: 24 bytes on
// a 64-bit machine, 16 in the 32-bit WebAssembly build.
static_assert(sizeof(Node) == 8 + 2 * sizeof(void*));

// ---- type tests ------------------------------------------------------------
inline NodeType node_type(const Node* n) { return n->type; }
inline bool is_type(const Node* n, NodeType t) { return n != nullptr && n->type == t; }
inline bool consp(const Node* n) { return is_type(n, NodeType::CONS); }
inline bool symbolp(const Node* n) { return is_type(n, NodeType::SYMBOL); }
inline bool fixnump(const Node* n) { return is_type(n, NodeType::FIXNUM); }
inline bool flonump(const Node* n) { return is_type(n, NodeType::FLONUM); }
inline bool stringp(const Node* n) { return is_type(n, NodeType::STRING); }
inline bool arrayp(const Node* n) { return is_type(n, NodeType::ARRAY); }
inline bool objectp(const Node* n) { return is_type(n, NodeType::OBJECT); }
inline bool filep(const Node* n) { return is_type(n, NodeType::FILE_STREAM); }
inline bool subrp(const Node* n) { return is_type(n, NodeType::SUBR); }
inline bool fsubrp(const Node* n) { return is_type(n, NodeType::FSUBR); }

// ---- use-after-free check -------------------------------------------------
// In the collector-stress and debug builds a freed cell is poisoned (its
// `left` holds FREE_CELL_POISON instead of NIL) and every accessor below
// first checks that it is not reading a FREE cell, so a node that someone
// forgot to register is caught at its first use after the collection that
// freed it. Optimised builds check nothing and keep `left` NIL.
#if defined(MORVA_GC_STRESS) || !defined(NDEBUG)
#define MORVA_CHECK_CELLS 1
#endif

#ifdef MORVA_CHECK_CELLS
[[noreturn]] void freed_cell_used(const Node* n);
[[noreturn]] void wrong_node_type(const Node* n, NodeType expected);
inline const Node* live(const Node* n) {
    if (n->type == NodeType::FREE) [[unlikely]]
        freed_cell_used(n);
    return n;
}
inline Node* live(Node* n) { return const_cast<Node*>(live(static_cast<const Node*>(n))); }
// `n`, after checking that it is a live node of type `t` (or `u`): the same
// builds check at each accessor below that it reads a field of its own type.
inline const Node* as(const Node* n, NodeType t, NodeType u) {
    if (n->type != t && n->type != u) [[unlikely]] {
        live(n);
        wrong_node_type(n, t);
    }
    return n;
}
inline Node* free_cell_left() { return reinterpret_cast<Node*>(std::uintptr_t{0xF1EEF1EEF1EEF1E0}); }
#else
inline const Node* live(const Node* n) { return n; }
inline Node* live(Node* n) { return n; }
inline const Node* as(const Node* n, NodeType, NodeType) { return n; }
inline Node* free_cell_left() { return nullptr; }
#endif
inline const Node* as(const Node* n, NodeType t) { return as(n, t, t); }
inline Node* as(Node* n, NodeType t, NodeType u) { return const_cast<Node*>(as(static_cast<const Node*>(n), t, u)); }
inline Node* as(Node* n, NodeType t) { return as(n, t, t); }

// ---- accessors (callers check the type first) ------------------------------
inline Node* car(const Node* n) { return as(n, NodeType::CONS)->left.node; }
inline Node* cdr(const Node* n) { return as(n, NodeType::CONS)->right.node; }
inline void set_car(Node* n, Node* v) { as(n, NodeType::CONS)->left.node = v; }
inline void set_cdr(Node* n, Node* v) { as(n, NodeType::CONS)->right.node = v; }

// One symbol's global value can be watched: after every change of it,
// set_symbol_value calls the watcher (the evaluator watches *EVALHOOK*, so
// that it need not look at it on every evaluation).
extern Node* watched_symbol;
extern void (*watched_symbol_changed)();

inline Node* symbol_value(const Node* s) { return as(s, NodeType::SYMBOL)->right.node; }
inline void set_symbol_value(Node* s, Node* v) {
    as(s, NodeType::SYMBOL)->right.node = v;
#ifndef MORVA_REFERENCE
    if (s == watched_symbol) [[unlikely]]
        watched_symbol_changed();
#endif
}
inline Node* symbol_pname(const Node* s) { return car(as(s, NodeType::SYMBOL)->left.node); }
inline Node* symbol_plist(const Node* s) { return cdr(as(s, NodeType::SYMBOL)->left.node); }
inline void set_symbol_plist(Node* s, Node* v) { set_cdr(as(s, NodeType::SYMBOL)->left.node, v); }
inline const char* symbol_name(const Node* s) { return as(symbol_pname(s), NodeType::STRING)->right.text; }

inline std::int32_t fixnum_value(const Node* n) { return as(n, NodeType::FIXNUM)->left.fix; }
// A FLONUM holds a single float; arithmetic on floats works in it.
inline float flonum_single(const Node* n) { return as(n, NodeType::FLONUM)->left.flo; }
inline double flonum_value(const Node* n) { return static_cast<double>(flonum_single(n)); }
inline char* string_text(const Node* n) { return as(n, NodeType::STRING)->right.text; }
inline bool string_is_static(const Node* n) { return n->left.count != 0; }
inline SubrFn subr_entry(const Node* n) { return as(n, NodeType::SUBR, NodeType::FSUBR)->left.subr; }
inline std::FILE* file_pointer(const Node* n) { return as(n, NodeType::FILE_STREAM)->left.file; }
inline void set_file_pointer(Node* n, std::FILE* f) { as(n, NodeType::FILE_STREAM)->left.file = f; }
inline int file_saved_char(const Node* n) { return static_cast<int>(as(n, NodeType::FILE_STREAM)->right.saved); }
inline void set_file_saved_char(Node* n, int c) { as(n, NodeType::FILE_STREAM)->right.saved = c; }
inline int vector_size(const Node* n) { return static_cast<int>(as(n, NodeType::ARRAY, NodeType::OBJECT)->left.count); }
inline Node* vector_element(const Node* n, int i) { return as(n, NodeType::ARRAY, NodeType::OBJECT)->right.elements[i]; }
inline void set_vector_element(Node* n, int i, Node* v) { as(n, NodeType::ARRAY, NodeType::OBJECT)->right.elements[i] = v; }

// Low 16 bits of a FIXNUM as a signed number: how counts and indices are read.
inline std::int16_t fixnum_int16(const Node* n) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(as(n, NodeType::FIXNUM)->left.fix & 0xFFFF));
}

// ---- constructors (may collect) ----------------------------------------------
Node* make_cons(Node* a, Node* d);
Node* make_cons_car(Node* a);
Node* make_cons_cdr(Node* d);
Node* make_string(const char* text);
Node* make_string_len(const char* text, std::size_t n);  // copies n bytes
Node* make_empty_string(std::size_t n);
Node* make_static_string(const char* text);
Node* make_symbol_node(const char* name, bool is_static);
Node* make_subr(SubrFn entry, NodeType type);
Node* make_file(std::FILE* f);
Node* make_fixnum(std::int32_t v);
Node* make_flonum(double v);
Node* make_vector(int n);
Node* make_object(Node* cls, int n);

// (TYPE-OF x)
Node* bi_type_of(Node* args);
