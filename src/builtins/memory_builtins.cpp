// The memory built-ins GC, EXPAND, ALLOC and MEM, and TYPE-OF.
#include "eval/args.h"
#include "eval/errors.h"
#include "memory/collector.h"
#include "memory/node_types.h"
#include "memory/globals.h"

// (GC)
Node* bi_gc(Node* args) {
    check_no_more_args(args);
    mark_and_sweep();
    return nullptr;
}

// (EXPAND [n])
Node* bi_expand(Node* args) {
    int n = 1;
    if (args != nullptr) n = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
    check_no_more_args(args);
    int added = 0;
    while (added < n && add_segment()) ++added;
    return make_fixnum(added);
}

// (ALLOC n)
Node* bi_alloc(Node* args) {
    std::int16_t n = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
    check_no_more_args(args);
    std::int16_t old = mem.alloc_count;
    mem.alloc_count = n;
    return make_fixnum(old);
}

// (MEM)
Node* bi_mem(Node* args) {
    check_no_more_args(args);
    print_memory_stats();
    return nullptr;
}

// (TYPE-OF x): only the first argument is looked at.
Node* bi_type_of(Node* args) {
    Node* x = fetch_arg(args);
    if (x == nullptr) return nullptr;
    const NodeTypeFacts* row = node_type_row(x->type);
    if (row == nullptr || row->keyword == nullptr) error_fail("bad node type");
    return *row->keyword;
}
