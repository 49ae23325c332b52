// Segments, the free list and the mark-and-sweep collector.
//
// Roots, in marking order: the *OBARRAY* symbol, current_env, the node held
// by every variable registered on the protect stack, and the few permanent
// roots of the system (the predefined classes, which the object system uses
// whatever their symbols hold), then the forms recorded on the trace stack
// up to its index. The context chain and the machine stack are not scanned.
//
// Marking reverses pointers inside the nodes themselves, so that data of
// any length, depth and shape is marked without a stack and without memory:
// the collector runs when memory is short and must not need any. While a
// walk is under way FLAG_MARK says a node has been reached; FLAG_LEFT says,
// for a CONS or SYMBOL on the way back, that the reversed pointer lies in
// `left` (clear: in `right`); an ARRAY or OBJECT on the way back keeps in
// `aux` the index of the element holding the reversed pointer. Nothing in
// the mark phase signals a Lisp error: a FREE cell reached from a root means
// the heap is corrupt, and the program ends.
#include "memory/collector.h"
#include <cinttypes>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include "memory/protect.h"
#include "memory/memory_hooks.h"
#include "memory/node_types.h"

// ---- hooks --------------------------------------------------------------------

namespace {
void unset_error(const char* message) {
    std::fprintf(stderr, "morva: %s\n", message);
    std::exit(1);
}
void unset_continuable(const char*, const char* message, Node*) { unset_error(message); }
void unset_prepare_fatal() {}
void unset_put_text(const char* text) { std::fputs(text, stdout); }
void unset_more_roots(void (*)(Node*)) {}
}  // namespace

MemoryHooks memory_hooks = {unset_error,         unset_error,    unset_continuable,
                            unset_prepare_fatal, unset_put_text, unset_more_roots};

void memory_signal(const char* message) {
    memory_hooks.signal(message);
    std::abort();  // the hook does not return
}

void memory_fail(const char* message) {
    memory_hooks.fail(message);
    std::abort();  // the hook does not return
}

// ---- segments -------------------------------------------------------------------

MemoryStats mem;
Node* obarray_symbol = nullptr;
Node* current_env = nullptr;

// A segment: a block of `count` cells, chained to the one added before it.
struct Segment {
    std::int16_t count;
    Segment* next;
    Node nodes[1];  // `count` cells follow
};

static Segment* segment_list = nullptr;
Node* free_list = nullptr;

#ifdef MORVA_LAZY_SWEEP
// The lazy sweep's state (see collector.h). Segments are also kept in an
// array from the oldest; the cursor stands in segment `lazy_segment` below
// `lazy_cell`, and covers the first `lazy_segments` segments (those that
// existed at the collection). A registry or segment array that cannot
// grow turns the lazy sweep off for the rest of the run (`lazy_usable`).
static Segment** segments_by_age = nullptr;
static std::int64_t segments_known = 0, segments_room = 0;
static std::int64_t lazy_segments = 0;  // 0: no lazy sweep pending
static std::int64_t lazy_segment = 0;
Node* lazy_cell = nullptr;
Node* lazy_floor = nullptr;
static Node** owners = nullptr;
static std::int64_t owner_count = 0, owner_room = 0;
static bool lazy_usable = true;
static std::int64_t marked_count = 0;
static void lazy_materialize();
#endif

void memory_init() {
    mem = MemoryStats{};
    mem.alloc_count = DEFAULT_ALLOC_COUNT;
    free_list = nullptr;
    segment_list = nullptr;
#ifdef MORVA_LAZY_SWEEP
    segments_known = lazy_segments = lazy_segment = owner_count = 0;
    lazy_cell = lazy_floor = nullptr;
    lazy_usable = true;
#endif
    obarray_symbol = nullptr;
    current_env = nullptr;
    protect_top = protect_end;
    mem.total_bytes += protect_bytes();
}

// ---- allocation --------------------------------------------------------------

// Test support: the allocation requests refused on purpose (see
// memory_fail_requests in collector.h).
static std::int64_t requests_made = 0;
static std::int64_t refuse_from = 0;  // 0: refuse none

// Every request the memory manager makes of the system allocator (segments,
// string space, vector space) comes through here.
static void* system_allocate(std::size_t bytes, bool zeroed) {
    ++requests_made;
    if (refuse_from != 0 && requests_made >= refuse_from) return nullptr;
    return zeroed ? std::calloc(1, bytes) : std::malloc(bytes);
}

void memory_fail_requests(std::int64_t n) {
    requests_made = 0;
    refuse_from = n;
}

std::int64_t memory_requests_made() { return requests_made; }

// String and vector storage taken since the last collection (the debt), and
// the storage that was live after it. Storage alone starts a collection once
// the debt passes what was live (and at least STORAGE_DEBT_FLOOR), so text
// that has become garbage is released about as fast as it is made, and the
// storage in use stays within about twice the live storage.
static constexpr std::int64_t STORAGE_DEBT_FLOOR = std::int64_t{4} << 20;
static std::int64_t storage_bytes = 0;  // string and vector storage held now
static std::int64_t storage_debt = 0;
static std::int64_t storage_live = 0;

// Collects first when taking `bytes` more would pass the bound (in the
// stress build: always).
static void pay_storage_debt(std::size_t bytes) {
#ifdef MORVA_GC_STRESS
    (void)bytes;
    collect();
#else
    storage_debt += static_cast<std::int64_t>(bytes);
    if (storage_debt > std::max(STORAGE_DEBT_FLOOR, storage_live)) collect();
#endif
}

static void storage_taken(std::size_t bytes) {
    mem.total_bytes += static_cast<std::int64_t>(bytes);
    storage_bytes += static_cast<std::int64_t>(bytes);
}

static void storage_released(std::size_t bytes) {
    mem.total_bytes -= static_cast<std::int64_t>(bytes);
    storage_bytes -= static_cast<std::int64_t>(bytes);
}

#ifdef MORVA_LAZY_SWEEP
// The next cell of the lazy sweep, or nullptr when it has passed every
// segment it covers. Marked cells it passes get the collector's flags
// cleared. (The common case, within a segment, is inline in new_node.)
static Node* lazy_take() {
    while (lazy_segment < lazy_segments) {
        while (lazy_cell > lazy_floor) {
            Node* n = --lazy_cell;
            if ((n->flags & FLAG_MARK) != 0) {
                n->flags &= static_cast<std::uint8_t>(~FLAG_COLLECTOR);
                continue;
            }
            return n;  // dead or free: its storage was released at the collection
        }
        if (++lazy_segment < lazy_segments) {
            Segment* seg = segments_by_age[lazy_segment];
            lazy_floor = seg->nodes;
            lazy_cell = seg->nodes + seg->count;
        }
    }
    lazy_segments = 0;
    lazy_cell = lazy_floor = nullptr;
    return nullptr;
}
#endif

Node* new_node_slow(NodeType t) {
#ifdef MORVA_GC_STRESS
    collect();
#else
    if (free_list == nullptr) {
#ifdef MORVA_LAZY_SWEEP
        if (lazy_segments != 0) {
            if (Node* n = lazy_take()) return take_swept_cell(n, t);
        }
#endif
        collect();
    }
#endif
    Node* n = free_list;
    if (n != nullptr) {
        free_list = n->right.node;
    } else {
#ifdef MORVA_LAZY_SWEEP
        if (lazy_segments != 0) n = lazy_take();
#endif
        if (n == nullptr) memory_signal("insufficient node space");
    }
    --mem.free_count;
    n->flags = 0;  // a cell of the lazy sweep may keep a dead node's flags
    n->type = t;
    n->aux = 0;
    n->left.node = nullptr;  // a freed cell's poison, in the checking builds
    n->right.node = nullptr;
#ifdef MORVA_LAZY_SWEEP
    note_owner(n, t);
#endif
    return n;
}

// A text's block is at most what a STRING can record in `aux`.
static constexpr std::size_t STRING_BLOCK_MAX = UINT32_MAX;

char* string_space(std::size_t n) {
    if (n >= STRING_BLOCK_MAX) memory_fail("insufficient string space");
    std::size_t bytes = n + 1;
    pay_storage_debt(bytes);
    void* p = system_allocate(bytes, false);
    if (p == nullptr) {
        collect();
        p = system_allocate(bytes, false);
        if (p == nullptr) memory_fail("insufficient string space");
    }
    storage_taken(bytes);
    return static_cast<char*>(p);
}

void release_string_space(char* text, std::size_t bytes) {
    storage_released(bytes);
    std::free(text);
}

Node** vector_space(int n) {
    std::size_t bytes = static_cast<std::size_t>(n) * sizeof(Node*);
    pay_storage_debt(bytes);
    void* p = system_allocate(bytes, true);
    if (p == nullptr) {
        collect();
        p = system_allocate(bytes, true);
        if (p == nullptr) memory_fail("insufficient vector space");
    }
    storage_taken(bytes);
    return static_cast<Node**>(p);
}

bool add_segment() {
    int count = mem.alloc_count;
    if (count <= 0) return false;
    std::size_t bytes = offsetof(Segment, nodes) + static_cast<std::size_t>(count) * sizeof(Node);
    auto* seg = static_cast<Segment*>(system_allocate(bytes, true));
    if (seg == nullptr) return false;
    seg->count = static_cast<std::int16_t>(count);
#ifdef MORVA_LAZY_SWEEP
    if (lazy_usable && segments_known == segments_room) {
        std::int64_t room = segments_room == 0 ? 64 : 2 * segments_room;
        auto* grown = static_cast<Segment**>(
            std::realloc(segments_by_age, static_cast<std::size_t>(room) * sizeof(Segment*)));
        if (grown == nullptr) {
            lazy_usable = false;  // the next collection sweeps at once
        } else {
            segments_by_age = grown;
            segments_room = room;
        }
    }
    if (lazy_usable) segments_by_age[segments_known++] = seg;
#endif
    seg->next = segment_list;
    segment_list = seg;
    for (int i = 0; i < count; ++i) {
        Node* n = &seg->nodes[i];
        n->right.node = free_list;
        free_list = n;
    }
    mem.total_bytes += static_cast<std::int64_t>(bytes);
    mem.node_count += count;
    mem.free_count += count;
    ++mem.segment_count;
    return true;
}

// After a collection the heap grows by one segment when fewer than
// alloc_count cells are free, and by no other rule: the sizes of the heap
// and the number of collections show in MEM. A program that builds large
// data therefore collects every alloc_count allocations unless it makes the
// segments larger with ALLOC or adds them ahead with EXPAND.
//
// With `heap_grows_ahead` (the --grow option, off by default) the heap also
// keeps adding segments until as many cells are free as are live, and at
// least GROWTH_FLOOR segments' worth, so that building large data is not
// quadratic; MEM then shows more segments and fewer collections.
bool heap_grows_ahead = false;
static constexpr std::int64_t GROWTH_FLOOR = 16;

void collect() {
    mark_and_sweep();
    if (mem.free_count < mem.alloc_count) {
        if (!add_segment()) return;
    }
#ifndef MORVA_GC_STRESS
    if (!heap_grows_ahead) return;
    std::int64_t live = mem.node_count - mem.free_count;
    std::int64_t want = std::max<std::int64_t>(live, GROWTH_FLOOR * mem.alloc_count);
    while (mem.free_count < want && add_segment()) {
    }
#endif
}

// ---- mark ----------------------------------------------------------------------

[[noreturn]] static void bad_type(int tag, const char* scan) {
    memory_hooks.prepare_fatal();
    std::printf("bad node type (%d) found during %s scan\n", tag, scan);
    std::fflush(stdout);
    std::exit(1);
}

// The first element of a vector at or after `from` that the walk must
// enter (not NIL, not yet marked), or -1.
static int next_element(const Node* v, int from) {
    for (int i = from; i < vector_size(v); ++i) {
        Node* e = v->right.elements[i];
        if (e != nullptr && (e->flags & FLAG_MARK) == 0) return i;
    }
    return -1;
}

// Where the walk goes on from `self`, entering one of its fields: the field
// is given the chain `back`, and the node it held is returned; nullptr when
// `self` has nothing (left) to enter.
//   CONS, SYMBOL: `left` when not NIL (FLAG_LEFT set), else `right`.
//   ARRAY, OBJECT: the first element to enter; its index is kept in `aux`.
static Node* enter_first(Node* self, Node* back) {
    switch (node_shape(self->type)) {
    case NodeShape::PAIR:
        if (self->left.node != nullptr) {
            self->flags |= FLAG_LEFT;
            Node* next = self->left.node;
            self->left.node = back;
            return next;
        }
        if (self->right.node != nullptr) {
            Node* next = self->right.node;
            self->right.node = back;
            return next;
        }
        return nullptr;
    case NodeShape::VECTOR: {
        int i = next_element(self, 0);
        if (i < 0) return nullptr;
        self->aux = static_cast<std::uint32_t>(i);
        Node* next = self->right.elements[i];
        self->right.elements[i] = back;
        return next;
    }
    case NodeShape::ATOM:
        return nullptr;
    case NodeShape::INVALID:
        break;
    }
    bad_type(static_cast<int>(self->type), "left");
}

// The walk is back at `parent` from the field it entered, whose node is
// `child`. The field gets `child` again. Returns the next field's node when
// `parent` has one left to enter (that field now holds the chain), else
// nullptr with *up set to the chain that leads further back.
static Node* enter_next(Node* parent, Node* child, Node** up) {
    switch (node_shape(parent->type)) {
    case NodeShape::PAIR:
        if ((parent->flags & FLAG_LEFT) != 0) {
            Node* chain = parent->left.node;
            parent->left.node = child;
            parent->flags &= static_cast<std::uint8_t>(~FLAG_LEFT);
            if (parent->right.node != nullptr) {
                Node* next = parent->right.node;
                parent->right.node = chain;
                return next;
            }
            *up = chain;
            return nullptr;
        }
        *up = parent->right.node;
        parent->right.node = child;
        return nullptr;
    case NodeShape::VECTOR: {
        int i = static_cast<int>(parent->aux);
        Node* chain = parent->right.elements[i];
        parent->right.elements[i] = child;
        int j = next_element(parent, i + 1);
        if (j >= 0) {
            parent->aux = static_cast<std::uint32_t>(j);
            Node* next = parent->right.elements[j];
            parent->right.elements[j] = chain;
            return next;
        }
        parent->aux = 0;
        *up = chain;
        return nullptr;
    }
    case NodeShape::ATOM:
    case NodeShape::INVALID:
        break;
    }
    bad_type(static_cast<int>(parent->type), "right");
}

// The pointer-reversal walk. `back` is the chain of nodes the walk is
// inside, each holding the next one back in the field it entered, so the
// walk needs no memory of its own whatever the shape: lists, symbols,
// arrays and objects nested to any depth are marked in constant space.
static void mark(Node* root) {
    if (root == nullptr) return;
    Node* self = root;
    Node* back = nullptr;
    for (;;) {
        // Descend as far as unmarked nodes lead.
        while ((self->flags & FLAG_MARK) == 0) {
            self->flags |= FLAG_MARK;
#ifdef MORVA_LAZY_SWEEP
            ++marked_count;
#endif
            Node* next = enter_first(self, back);
            if (next == nullptr) break;
            back = self;
            self = next;
        }
        // Ascend until a node with a field left to enter is found.
        for (;;) {
            if (back == nullptr) return;
            Node* up = nullptr;
            Node* next = enter_next(back, self, &up);
            if (next != nullptr) {
                self = next;
                break;  // descend into it; `back` stays the parent
            }
            self = back;
            back = up;
        }
    }
}

// ---- sweep -----------------------------------------------------------------------

static void release_owned(Node* n) {
    switch (n->type) {
    case NodeType::STRING:
        if (!string_is_static(n) && n->right.text != nullptr) release_string_space(n->right.text, n->aux);
        break;
    case NodeType::FILE_STREAM: {
        std::FILE* f = n->left.file;
        // The run time's own standard streams stay open for the console.
        if (f != nullptr && f != stdin && f != stdout && f != stderr) std::fclose(f);
        break;
    }
    case NodeType::ARRAY:
    case NodeType::OBJECT:
        if (vector_size(n) != 0) {
            storage_released(static_cast<std::size_t>(vector_size(n)) * sizeof(Node*));
            std::free(n->right.elements);
        }
        break;
    default:
        break;
    }
}

static void sweep() {
    Node* list = nullptr;
    std::int64_t freed = 0;
    for (Segment* seg = segment_list; seg != nullptr; seg = seg->next) {
        Node* n = seg->nodes;
        Node* end = n + seg->count;
        for (; n < end; ++n) {
            // FLAG_LEFT is only ever set on a marked cell; the evaluator's
            // flags stay with a live cell and go with a freed one.
            if ((n->flags & FLAG_MARK) != 0) {
                n->flags &= static_cast<std::uint8_t>(~FLAG_COLLECTOR);
                continue;
            }
            n->flags = 0;
            unsigned tag = static_cast<unsigned>(n->type);
            if (tag < 32 && ((OWNING_TYPES >> tag) & 1u) != 0) release_owned(n);
            n->type = NodeType::FREE;
            n->aux = 0;
            n->left.node = free_cell_left();  // NIL, or poison in the checking builds
            n->right.node = list;
            list = n;
            ++freed;
        }
    }
    free_list = list;
    mem.free_count = freed;
}

// Node variables of the system that stay roots for the whole run (the
// predefined classes, which the system uses whatever their symbols hold).
static constexpr int PERMANENT_ROOTS = 8;
static Node** permanent_roots[PERMANENT_ROOTS];
static int permanent_root_count = 0;

void collector_add_root(Node** addr) {
    for (int i = 0; i < permanent_root_count; ++i)
        if (permanent_roots[i] == addr) return;
    if (permanent_root_count == PERMANENT_ROOTS) std::abort();  // a fault of the system
    permanent_roots[permanent_root_count++] = addr;
}

#ifdef MORVA_LAZY_SWEEP
void register_owner(Node* n) {
    if (!lazy_usable) return;
    if (owner_count == owner_room) {
        std::int64_t room = owner_room == 0 ? 1024 : 2 * owner_room;
        auto* grown = static_cast<Node**>(std::realloc(owners, static_cast<std::size_t>(room) * sizeof(Node*)));
        if (grown == nullptr) {
            lazy_usable = false;  // the next collection sweeps at once
            return;
        }
        owners = grown;
        owner_room = room;
    }
    owners[owner_count++] = n;
}

// Where the eager sweep meets a cell: segments from the newest, cells in
// address order within each. Larger comes first.
static std::int64_t sweep_rank(const Node* n) {
    for (std::int64_t i = segments_known - 1; i >= 0; --i) {
        const Segment* seg = segments_by_age[i];
        if (n >= seg->nodes && n < seg->nodes + seg->count)
            return (segments_known - 1 - i) * 65536 + (n - seg->nodes);
    }
    return 0;
}

// After marking: releases the storage of every registered node that died
// and drops it from the registry. Files are closed in the order the eager
// sweep would meet them; texts and element storage are simply freed.
static void release_dead_owners() {
    // One pass partitions the registry: the live entries to the front, the
    // dead files behind them; every other dead entry is released at once
    // and left as a null entry.
    std::int64_t keep = 0;
    for (std::int64_t i = 0; i < owner_count; ++i) {
        Node* n = owners[i];
        if ((n->flags & FLAG_MARK) != 0) {
            owners[i] = owners[keep];
            owners[keep++] = n;
        } else if (n->type != NodeType::FILE_STREAM) {
            release_owned(n);
            owners[i] = nullptr;
        }
    }
    std::int64_t files_end = keep;
    for (std::int64_t i = keep; i < owner_count; ++i)
        if (owners[i] != nullptr) owners[files_end++] = owners[i];
    std::sort(owners + keep, owners + files_end,
              [](const Node* a, const Node* b) { return sweep_rank(a) < sweep_rank(b); });
    for (std::int64_t i = keep; i < files_end; ++i) release_owned(owners[i]);
    owner_count = keep;
}

// Finishes a pending lazy sweep at once, as the eager sweep would have
// left the heap: the cells it had still to pass become FREE cells on the
// free list, behind the cells already there.
static void lazy_materialize() {
    if (lazy_segments == 0) return;
    Node* list = nullptr;
    for (std::int64_t i = lazy_segments - 1; i >= lazy_segment; --i) {
        Segment* seg = segments_by_age[i];
        Node* end = i == lazy_segment ? lazy_cell : seg->nodes + seg->count;
        for (Node* n = seg->nodes; n < end; ++n) {
            if ((n->flags & FLAG_MARK) != 0) {
                n->flags &= static_cast<std::uint8_t>(~FLAG_COLLECTOR);
                continue;
            }
            n->flags = 0;
            n->type = NodeType::FREE;
            n->aux = 0;
            n->left.node = nullptr;
            n->right.node = list;
            list = n;
        }
    }
    if (free_list == nullptr) {
        free_list = list;
    } else {
        Node* last = free_list;
        while (last->right.node != nullptr) last = last->right.node;
        last->right.node = list;
    }
    lazy_segments = 0;
    lazy_cell = lazy_floor = nullptr;
}
#endif

void mark_and_sweep() {
#ifdef MORVA_LAZY_SWEEP
    // A sweep still pending is finished first, so that marking starts from
    // clear flags and the eager sweep never meets a cell whose storage the
    // registry has released.
    lazy_materialize();
    marked_count = 0;
#endif
    mark(obarray_symbol);
    mark(current_env);
    for (Node*** p = protect_top; p < protect_end; ++p) mark(**p);
    for (int i = 0; i < permanent_root_count; ++i) mark(*permanent_roots[i]);
    // The forms under evaluation: a program can cut a form out of its own
    // code while the form waits in a break loop, whose BAKTRACE and error
    // lines still print it.
    memory_hooks.mark_more_roots(mark);
#ifdef MORVA_LAZY_SWEEP
    if (lazy_usable) {
        release_dead_owners();
        free_list = nullptr;
        mem.free_count = mem.node_count - marked_count;
        lazy_segments = segments_known;
        lazy_segment = 0;
        if (lazy_segments != 0) {
            lazy_floor = segments_by_age[0]->nodes;
            lazy_cell = lazy_floor + segments_by_age[0]->count;
        }
    } else {
        sweep();
    }
#else
    sweep();
#endif
    // The storage the sweep left is the live storage that the next debt is
    // measured against (the lazy sweep has released the storage of the dead
    // nodes already, through the registry).
    storage_live = storage_bytes;
    storage_debt = 0;
    ++mem.gc_count;
}

// ---- statistics and checks -----------------------------------------------------

void print_memory_stats() {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Nodes:       %" PRId64 "\n", mem.node_count);
    memory_hooks.put_text(buf);
    std::snprintf(buf, sizeof buf, "Free nodes:  %" PRId64 "\n", mem.free_count);
    memory_hooks.put_text(buf);
    std::snprintf(buf, sizeof buf, "Segments:    %" PRId64 "\n", mem.segment_count);
    memory_hooks.put_text(buf);
    std::snprintf(buf, sizeof buf, "Allocate:    %d\n", static_cast<int>(mem.alloc_count));
    memory_hooks.put_text(buf);
    std::snprintf(buf, sizeof buf, "Total:       %" PRId64 "\n", mem.total_bytes);
    memory_hooks.put_text(buf);
    std::snprintf(buf, sizeof buf, "Collections: %" PRId64 "\n", mem.gc_count);
    memory_hooks.put_text(buf);
}

static bool points_to_free(Node* p) { return p != nullptr && p->type == NodeType::FREE; }

const char* heap_check() {
#ifdef MORVA_LAZY_SWEEP
    lazy_materialize();
#endif
    std::int64_t listed = 0;
    for (Node* n = free_list; n != nullptr; n = n->right.node) {
        if (n->type != NodeType::FREE) return "a free-list cell is not FREE";
        ++listed;
    }
    if (listed != mem.free_count) return "free_count differs from the free list";
    std::int64_t storage = 0;
    for (Segment* seg = segment_list; seg != nullptr; seg = seg->next) {
        for (int i = 0; i < seg->count; ++i) {
            Node* n = &seg->nodes[i];
            if ((n->flags & FLAG_COLLECTOR) != 0) return "a cell has collector flags set";
            switch (node_shape(n->type)) {
            case NodeShape::PAIR:
                if (points_to_free(n->left.node) || points_to_free(n->right.node))
                    return "a live cell points at a FREE cell";
                break;
            case NodeShape::VECTOR:
                if (n->aux != 0) return "an array keeps a scan index";
                for (int k = 0; k < vector_size(n); ++k)
                    if (points_to_free(n->right.elements[k])) return "an element is a FREE cell";
                storage += static_cast<std::int64_t>(vector_size(n)) * static_cast<std::int64_t>(sizeof(Node*));
                break;
            case NodeShape::ATOM:
            case NodeShape::INVALID:
                break;
            }
            if (n->type == NodeType::STRING && !string_is_static(n) && n->right.text != nullptr) {
                if (n->aux == 0 || std::memchr(n->right.text, 0, n->aux) == nullptr)
                    return "a string's text is not ended within its block";
                storage += n->aux;
            }
        }
    }
    if (storage != storage_bytes) return "string and vector storage differs from its count";
    return "";
}
