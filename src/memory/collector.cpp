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

void memory_init() {
    mem = MemoryStats{};
    mem.alloc_count = DEFAULT_ALLOC_COUNT;
    free_list = nullptr;
    segment_list = nullptr;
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

Node* new_node_slow(NodeType t) {
#ifdef MORVA_GC_STRESS
    collect();
#else
    if (free_list == nullptr) collect();
#endif
    if (free_list == nullptr) memory_signal("insufficient node space");
    Node* n = free_list;
    free_list = n->right.node;
    --mem.free_count;
    n->type = t;
    n->left.node = nullptr;  // a freed cell's poison, in the checking builds
    n->right.node = nullptr;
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

// After a collection the heap grows, a segment at a time, until at least
// alloc_count cells are free, and also as many cells as are live and
// GROWTH_FLOOR segments' worth: a heap that only grew by one segment per
// shortage would collect every alloc_count allocations and mark the whole
// live data each time, which makes building large data quadratic. The
// sizes this gives show in MEM (more segments, fewer collections than one
// segment per shortage would give); the reference build keeps this growth
// as well, since the quadratic cost would stop it from running the deep
// data of the test suite.
static constexpr std::int64_t GROWTH_FLOOR = 16;

void collect() {
    mark_and_sweep();
#ifdef MORVA_GC_STRESS
    // Every allocation collects: keep the heap as small as the plain rule
    // allows, so that each of those collections stays cheap.
    if (mem.free_count < mem.alloc_count) add_segment();
    return;
#endif
    std::int64_t live = mem.node_count - mem.free_count;
    std::int64_t want = std::max<std::int64_t>(live, GROWTH_FLOOR * mem.alloc_count);
    if (mem.free_count < mem.alloc_count) {
        if (!add_segment()) return;
    }
    while (mem.free_count < want && add_segment()) {
    }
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

void mark_and_sweep() {
    mark(obarray_symbol);
    mark(current_env);
    for (Node*** p = protect_top; p < protect_end; ++p) mark(**p);
    for (int i = 0; i < permanent_root_count; ++i) mark(*permanent_roots[i]);
    // The forms under evaluation: a program can cut a form out of its own
    // code while the form waits in a break loop, whose BAKTRACE and error
    // lines still print it.
    memory_hooks.mark_more_roots(mark);
    sweep();
    // The storage the sweep left is the live storage that the next debt is
    // measured against (a sweep done lazily must set it once it has passed
    // every segment).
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
