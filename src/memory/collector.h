// The memory manager: node segments, the free list, string and vector space,
// and the mark-and-sweep collector with pointer-reversal marking.
//
// Roots, in marking order: the *OBARRAY* symbol (through it every interned
// symbol, its value and property list, the read table and the streams),
// current_env, the variables registered on the protect stack, and the
// permanent roots added with collector_add_root. Nothing else on the machine
// stack is scanned. Nothing inside the mark phase may
// signal a Lisp error; a FREE cell reached while marking is fatal.
#pragma once
#include <cstdint>
#include "memory/node.h"

inline constexpr int DEFAULT_ALLOC_COUNT = 1000;  // cells per new segment

struct MemoryStats;
extern MemoryStats mem;
struct MemoryStats {
    std::int16_t alloc_count;  // cells per new segment ("Allocate")
    std::int64_t node_count;   // cells in all segments ("Nodes")
    std::int64_t free_count;   // cells on the free list ("Free nodes")
    std::int64_t segment_count;
    std::int64_t gc_count;     // mark-and-sweep passes ("Collections")
    std::int64_t total_bytes;  // bytes obtained for Lisp data ("Total")
};
extern Node* obarray_symbol;   // the *OBARRAY* symbol, first root
extern Node* current_env;      // the environment in force, second root

void memory_init();

// Free cells, chained through `right`: exported only for new_node's inline
// path; nothing else reads it.
extern Node* free_list;
Node* new_node_slow(NodeType t);

// The optimised build sweeps lazily: a collection marks, releases the
// storage and closes the files of the nodes that died (it keeps a registry
// of the nodes that own storage or a file), and counts the free cells; the
// cells themselves are then taken by a cursor that walks the segments in
// the order in which the eager sweep's free list would hand them out (the
// oldest segment first, each from its last cell down), clearing the marks
// it passes. Cells pushed on free_list since the collection (new segments)
// come before the cursor's, as they would come before the swept list. The
// cursor clears only the collector's flags of a live cell, as the sweep
// does; a dead cell loses the evaluator's flags when it is taken. The
// checking builds (collector stress, debug) and the reference build sweep
// every segment at once.
#if !defined(MORVA_REFERENCE) && !defined(MORVA_CHECK_CELLS)
#define MORVA_LAZY_SWEEP 1
// The cursor: the next cell it looks at is the one below lazy_cell, down to
// lazy_floor, the first cell of its segment.
extern Node* lazy_cell;
extern Node* lazy_floor;
void register_owner(Node* n);
// A node of a type that owns storage or a file goes into the registry.
inline void note_owner(Node* n, NodeType t) {
    if (t == NodeType::STRING || t == NodeType::FILE_STREAM || t == NodeType::ARRAY ||
        t == NodeType::OBJECT)
        register_owner(n);
}
// A dead or free cell that the cursor met, made a fresh cell of type t (its
// storage, if it had any, went at the collection).
inline Node* take_swept_cell(Node* n, NodeType t) {
    --mem.free_count;
    n->flags = 0;  // the evaluator's flags go with a dead cell
    n->type = t;
    n->aux = 0;
    n->left.node = nullptr;
    n->right.node = nullptr;
    note_owner(n, t);
    return n;
}
#endif

// Takes a free cell of the given type, with `left` and `right` NIL;
// collects (and grows the heap) when none is free. The common case is
// taken inline, except in the reference build.
inline Node* new_node(NodeType t) {
#if !defined(MORVA_GC_STRESS) && !defined(MORVA_REFERENCE)
    Node* n = free_list;
    if (n != nullptr) [[likely]] {
        free_list = n->right.node;
        --mem.free_count;
        n->type = t;
#ifdef MORVA_CHECK_CELLS
        n->left.node = nullptr;  // the poison of a freed cell
#endif
        n->right.node = nullptr;
#ifdef MORVA_LAZY_SWEEP
        note_owner(n, t);
#endif
        return n;
    }
#ifdef MORVA_LAZY_SWEEP
    while (lazy_cell > lazy_floor) {
        n = --lazy_cell;
        if ((n->flags & FLAG_MARK) != 0) {  // live: passed, its marks cleared
            n->flags &= static_cast<std::uint8_t>(~FLAG_COLLECTOR);
            continue;
        }
        return take_swept_cell(n, t);
    }
#endif
#endif
    return new_node_slow(t);
}
char* string_space(std::size_t n);         // n characters plus the end byte
Node** vector_space(int n);                // zero-filled
// Gives back a text's block of `bytes` bytes (the size string_space was
// asked for plus the end byte, as a STRING keeps it in `aux`).
void release_string_space(char* text, std::size_t bytes);
void collect();
// Grow the heap ahead of need after each collection (off: one segment per
// shortage, as MEM reports it).
extern bool heap_grows_ahead;
void mark_and_sweep();

// Test support for failure injection: from the n-th request that the memory
// manager makes of the system allocator on (segments, string space, vector
// space, counted from this call), every request is refused, until the next
// call; n of 0 refuses none. memory_requests_made counts the requests since
// the last call.
void memory_fail_requests(std::int64_t n);
std::int64_t memory_requests_made();
// Makes a node variable of the system a root for the rest of the run.
void collector_add_root(Node** addr);
bool add_segment();
void print_memory_stats();

// Test support: checks the heap's invariants (every free-list cell FREE,
// no live cell pointing at a FREE cell, no collector flag left set).
// Returns an empty string when sound, else a description of the first
// fault.
const char* heap_check();

Node* bi_gc(Node* args);      // (GC)
Node* bi_expand(Node* args);  // (EXPAND [n])
Node* bi_alloc(Node* args);   // (ALLOC n)
Node* bi_mem(Node* args);     // (MEM)
