// Constructors of every node type. Each takes a fresh cell from new_node; a
// constructor that needs further storage after the cell keeps the cell on the
// protect stack until the node is complete.
#include "memory/node.h"
#include <cstdlib>
#include <cstring>
#include "memory/collector.h"
#include "memory/node_types.h"
#include "memory/protect.h"

// Nodes are built here by filling the two payload fields in the layout their type prescribes.
// Taking a cell may run a collection, and arguments are not registered here, so a caller must keep
// any node it passes reachable. Strings, symbols and vectors allocate more than once, and their
// half-built node has to be valid for the collector at each step.
Node* watched_symbol = nullptr;
// Set this before watched_symbol: set_symbol_value calls it without a null test as soon as the
// symbol matches.
void (*watched_symbol_changed)() = nullptr;

#ifdef MORVA_CHECK_CELLS
void freed_cell_used(const Node* n) {
    std::fprintf(stderr, "internal error: a freed cell (%p) was used: a node held across an "
                 "allocation was not registered\n", static_cast<const void*>(n));
    std::abort();
}

// A damaged tag may have no row, hence the fallback name. Where an accessor accepts two types,
// only the first is reported: a CONS read by subr_entry is said to be wanted as SUBR.
void wrong_node_type(const Node* n, NodeType expected) {
    const NodeTypeFacts* row = node_type_row(n->type);
    std::fprintf(stderr, "internal error: a %s node (%p) was read as one of type %s\n", row ? row->name : "untyped",
                 static_cast<const void*>(n), node_type_row(expected)->name);
    std::abort();
}
#endif

Node* make_cons(Node* a, Node* d) {
    Node* n = new_node(NodeType::CONS);
    n->left.node = a;
    n->right.node = d;
    return n;
}

Node* make_cons_car(Node* a) { return make_cons(a, nullptr); }
Node* make_cons_cdr(Node* d) { return make_cons(nullptr, d); }

Node* make_string_len(const char* text, std::size_t len) {
    Node* n = nullptr;
    ProtectMark m = protect_push(&n);
    n = new_node(NodeType::STRING);
    // Zero marks the text as owned by the node, unlike the 1 of a static string.
    n->left.count = 0;
    char* buf = string_space(len);
    std::memcpy(buf, text, len);
    buf[len] = '\0';
    n->right.text = buf;
    // The block's size includes the end byte: "abc" has len 3, its end byte at buf[3] and aux 4.
    n->aux = static_cast<std::uint32_t>(len + 1);
    protect_restore(m);
    return n;
}

Node* make_string(const char* text) { return make_string_len(text, std::strlen(text)); }

// The text starts empty but has room for len characters, and aux records that room, not the text's
// length. With len 0 both end bytes fall on buf[0] and aux is 1.
Node* make_empty_string(std::size_t len) {
    Node* n = nullptr;
    ProtectMark m = protect_push(&n);
    n = new_node(NodeType::STRING);
    n->left.count = 0;
    char* buf = string_space(len);
    buf[0] = '\0';
    buf[len] = '\0';  // whatever the owner writes, the text stays ended
    n->right.text = buf;
    n->aux = static_cast<std::uint32_t>(len + 1);
    protect_restore(m);
    return n;
}

Node* make_static_string(const char* text) {
    Node* n = new_node(NodeType::STRING);
    n->left.count = 1;
    // The text is shared, not copied, so it must outlive the node and must not be written through
    // it.
    n->right.text = const_cast<char*>(text);
    return n;
}

Node* make_symbol_node(const char* name, bool is_static) {
    Node* sym = nullptr;
    ProtectMark m = protect_push(&sym);
    sym = new_node(NodeType::SYMBOL);
    // The name cell is a cons of print name and property list. Hanging it on the registered symbol
    // first keeps it reachable while the name string is allocated.
    sym->left.node = make_cons(nullptr, nullptr);
    Node* pname = is_static ? make_static_string(name) : make_string(name);
    set_car(sym->left.node, pname);
    protect_restore(m);
    return sym;
}

Node* make_subr(SubrFn entry, NodeType type) {
    Node* n = new_node(type);
    n->left.subr = entry;
    return n;
}

Node* make_file(std::FILE* f) {
    Node* n = new_node(NodeType::FILE_STREAM);
    n->left.file = f;
    // Zero would count as a peeked character, so the empty state needs its own value.
    n->right.saved = NO_SAVED_CHAR;
    return n;
}

Node* make_fixnum(std::int32_t v) {
    Node* n = new_node(NodeType::FIXNUM);
    n->left.fix = v;
    return n;
}

Node* make_flonum(double v) {
    Node* n = new_node(NodeType::FLONUM);
    // Precision beyond a single float is lost here: 0.1 reads back as about 0.10000000149.
    n->left.flo = static_cast<float>(v);
    return n;
}

Node* make_vector(int count) {
    Node* n = nullptr;
    ProtectMark m = protect_push(&n);
    n = new_node(NodeType::ARRAY);
    // The count stays 0 until the storage is in place, so a collection in between sees an empty
    // vector. A negative count also gives an empty one.
    n->left.count = 0;
    Node** storage = count > 0 ? vector_space(count) : nullptr;
    n->right.elements = storage;
    n->left.count = count > 0 ? count : 0;
    protect_restore(m);
    return n;
}

// Element 0 holds the class, so a count of 2 makes three elements, with 1 and 2 left for the
// object's own values. The count must not be negative, or there is no element 0 to write.
Node* make_object(Node* cls, int count) {
    Node* n = make_vector(count + 1);
    set_vector_element(n, 0, cls);
    n->type = NodeType::OBJECT;
    return n;
}
