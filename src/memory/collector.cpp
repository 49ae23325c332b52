// Segments, the free list and the mark-and-sweep collector.
//
// Roots, in marking order: the *OBARRAY* symbol, current_env, the node held
// by every variable registered on the protect stack, and the few permanent
// roots of the system (the predefined classes, which the object system uses
// whatever their symbols hold). The trace stack, the context chain and the
// machine stack are not scanned.
//
// Marking reverses pointers inside CONS and SYMBOL cells so that lists and
// symbols of any length and depth are marked without a stack. While a walk
// is under way FLAG_MARK says a cell has been reached and FLAG_LEFT says,
// for a cell on the way back, that the reversed pointer lies in `left`
// (clear: in `right`). Arrays and objects mark their elements by a fresh
// walk each. Nothing in the mark phase signals a Lisp error: a FREE cell
// reached from a root means the heap is corrupt, and the program ends.
#include "memory/collector.h"
#include <cinttypes>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include "eval/errors.h"
#include "eval/protect.h"
#include "io/stream.h"
#include "pc/console.h"

MemoryStats mem;
Node* obarray_symbol = nullptr;
Node* current_env = nullptr;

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

Node* new_node_slow(NodeType t) {
#ifdef MORVA_GC_STRESS
    collect();
#else
    if (free_list == nullptr) collect();
#endif
    if (free_list == nullptr) error_signal("insufficient node space");
    Node* n = free_list;
    free_list = n->right.node;
    --mem.free_count;
    n->type = t;
    n->right.node = nullptr;
    return n;
}

char* string_space(std::size_t n) {
#ifdef MORVA_GC_STRESS
    collect();
#endif
    void* p = std::malloc(n + 1);
    if (p == nullptr) {
        collect();
        p = std::malloc(n + 1);
        if (p == nullptr) error_fail("insufficient string space");
    }
    mem.total_bytes += static_cast<std::int64_t>(n + 1);
    return static_cast<char*>(p);
}

void release_string_space(char* text) {
    mem.total_bytes -= static_cast<std::int64_t>(std::strlen(text) + 1);
    std::free(text);
}

Node** vector_space(int n) {
#ifdef MORVA_GC_STRESS
    collect();
#endif
    std::size_t bytes = static_cast<std::size_t>(n) * sizeof(Node*);
    void* p = std::calloc(static_cast<std::size_t>(n), sizeof(Node*));
    if (p == nullptr) {
        collect();
        p = std::calloc(static_cast<std::size_t>(n), sizeof(Node*));
        if (p == nullptr) error_fail("insufficient vector space");
    }
    mem.total_bytes += static_cast<std::int64_t>(bytes);
    return static_cast<Node**>(p);
}

bool add_segment() {
    int count = mem.alloc_count;
    if (count <= 0) return false;
    std::size_t bytes = offsetof(Segment, nodes) + static_cast<std::size_t>(count) * sizeof(Node);
    auto* seg = static_cast<Segment*>(std::calloc(1, bytes));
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
// live data each time, which makes building large data quadratic.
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

static void mark(Node* root);

[[noreturn]] static void bad_type(int tag, const char* scan) {
    console_prepare_fatal();
    std::printf("bad node type (%d) found during %s scan\n", tag, scan);
    std::fflush(stdout);
    std::exit(1);
}

static bool left_test(Node* n) {
    switch (n->type) {
    case NodeType::CONS:
    case NodeType::SYMBOL:
        return n->left.node != nullptr;
    case NodeType::OBJECT:
    case NodeType::ARRAY:
        for (int i = 0; i < vector_size(n); ++i) mark(n->right.elements[i]);
        return false;
    case NodeType::SUBR:
    case NodeType::FSUBR:
    case NodeType::FIXNUM:
    case NodeType::STRING:
    case NodeType::FILE:
    case NodeType::FLONUM:
        return false;
    default:
        bad_type(static_cast<int>(n->type), "left");
    }
}

static bool right_test(Node* n) {
    switch (n->type) {
    case NodeType::CONS:
    case NodeType::SYMBOL:
        return n->right.node != nullptr;
    case NodeType::SUBR:
    case NodeType::FSUBR:
    case NodeType::FIXNUM:
    case NodeType::STRING:
    case NodeType::OBJECT:
    case NodeType::FILE:
    case NodeType::FLONUM:
    case NodeType::ARRAY:
        return false;
    default:
        bad_type(static_cast<int>(n->type), "right");
    }
}

static void mark(Node* root) {
    if (root == nullptr) return;
    Node* self = root;
    Node* back = nullptr;
    for (;;) {
        // Descend as far as unmarked cells lead.
        while ((self->flags & FLAG_MARK) == 0) {
            self->flags |= FLAG_MARK;
            if (left_test(self)) {
                self->flags |= FLAG_LEFT;
                Node* next = self->left.node;
                self->left.node = back;
                back = self;
                self = next;
            } else if (right_test(self)) {
                self->flags &= static_cast<std::uint8_t>(~FLAG_LEFT);
                Node* next = self->right.node;
                self->right.node = back;
                back = self;
                self = next;
            } else {
                break;
            }
        }
        // Ascend until a cell with an unvisited right side is found.
        for (;;) {
            if (back == nullptr) return;
            if ((back->flags & FLAG_LEFT) != 0 && right_test(back)) {
                back->flags &= static_cast<std::uint8_t>(~FLAG_LEFT);
                Node* chain = back->left.node;
                back->left.node = self;
                self = back->right.node;
                back->right.node = chain;
                break;  // descend into the right side
            }
            Node* old = back;
            if ((back->flags & FLAG_LEFT) != 0) {
                back = old->left.node;
                old->left.node = self;
            } else {
                back = old->right.node;
                old->right.node = self;
            }
            self = old;
        }
    }
}

// ---- sweep -----------------------------------------------------------------------

static void release_owned(Node* n) {
    switch (n->type) {
    case NodeType::STRING:
        if (!string_is_static(n) && n->right.text != nullptr) release_string_space(n->right.text);
        break;
    case NodeType::FILE: {
        std::FILE* f = n->left.file;
        // The run time's own standard streams stay open for the console.
        if (f != nullptr && f != stdin && f != stdout && f != stderr) std::fclose(f);
        break;
    }
    case NodeType::ARRAY:
    case NodeType::OBJECT:
        if (vector_size(n) != 0) {
            mem.total_bytes -= static_cast<std::int64_t>(vector_size(n)) * sizeof(Node*);
            std::free(n->right.elements);
        }
        break;
    default:
        break;
    }
}

// The types whose nodes own storage that the sweep must release, as a mask
// of their tags.
static constexpr unsigned OWNING_TYPES =
    (1u << static_cast<unsigned>(NodeType::STRING)) | (1u << static_cast<unsigned>(NodeType::FILE)) |
    (1u << static_cast<unsigned>(NodeType::ARRAY)) | (1u << static_cast<unsigned>(NodeType::OBJECT));

static void sweep() {
    Node* list = nullptr;
    std::int64_t freed = 0;
    for (Segment* seg = segment_list; seg != nullptr; seg = seg->next) {
        Node* n = seg->nodes;
        Node* end = n + seg->count;
        for (; n < end; ++n) {
            // FLAG_LEFT is only ever set on a marked cell, so any flag means
            // the cell was reached.
            if (n->flags != 0) {
                n->flags = 0;
                continue;
            }
            unsigned tag = static_cast<unsigned>(n->type);
            if (tag < 32 && ((OWNING_TYPES >> tag) & 1u) != 0) release_owned(n);
            n->type = NodeType::FREE;
            n->left.node = nullptr;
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
    sweep();
    ++mem.gc_count;
}

// ---- statistics and checks -----------------------------------------------------

void print_memory_stats() {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Nodes:       %" PRId64 "\n", mem.node_count);
    std_puts(buf);
    std::snprintf(buf, sizeof buf, "Free nodes:  %" PRId64 "\n", mem.free_count);
    std_puts(buf);
    std::snprintf(buf, sizeof buf, "Segments:    %" PRId64 "\n", mem.segment_count);
    std_puts(buf);
    std::snprintf(buf, sizeof buf, "Allocate:    %d\n", static_cast<int>(mem.alloc_count));
    std_puts(buf);
    std::snprintf(buf, sizeof buf, "Total:       %" PRId64 "\n", mem.total_bytes);
    std_puts(buf);
    std::snprintf(buf, sizeof buf, "Collections: %" PRId64 "\n", mem.gc_count);
    std_puts(buf);
}

static bool points_to_free(Node* p) { return p != nullptr && p->type == NodeType::FREE; }

const char* heap_check() {
    std::int64_t listed = 0;
    for (Node* n = free_list; n != nullptr; n = n->right.node) {
        if (n->type != NodeType::FREE) return "a free-list cell is not FREE";
        ++listed;
    }
    if (listed != mem.free_count) return "free_count differs from the free list";
    for (Segment* seg = segment_list; seg != nullptr; seg = seg->next) {
        for (int i = 0; i < seg->count; ++i) {
            Node* n = &seg->nodes[i];
            if (n->flags != 0) return "a cell has collector flags set";
            switch (n->type) {
            case NodeType::CONS:
            case NodeType::SYMBOL:
                if (points_to_free(n->left.node) || points_to_free(n->right.node))
                    return "a live cell points at a FREE cell";
                break;
            case NodeType::ARRAY:
            case NodeType::OBJECT:
                for (int k = 0; k < vector_size(n); ++k)
                    if (points_to_free(n->right.elements[k])) return "an element is a FREE cell";
                break;
            default:
                break;
            }
        }
    }
    return "";
}
