// Searching and filtering by a test: MEMBER, ASSOC, REMOVE, DELETE. The
// test receives the item first and the element second. The test may be any
// user function, so every position held across it is registered: the test
// could change the list and leave a position reachable from nothing else.
#include "eval/args.h"
#include "builtins/lists.h"
#include "memory/env_census.h"

namespace {

// The arguments every search takes: (item list [:TEST|:TEST-NOT fn]).
struct SearchArgs {
    Node* item;
    Node* list;
    TestSelection sel;
};

SearchArgs fetch_search_args(Node* args) {
    Node* item = fetch_arg(args);
    Node* list = fetch_arg_of_type(NodeType::CONS, args);
    TestSelection sel = fetch_test_keyword(args);
    check_no_more_args(args);
    return SearchArgs{item, list, sel};
}

}  // namespace

// (MEMBER item list [:TEST|:TEST-NOT fn])
Node* bi_member(Node* args) {
    SearchArgs a = fetch_search_args(args);
    Node *item = a.item, *list = a.list;
    TestSelection& sel = a.sel;
    ProtectMark m = protect_test_function(&sel);
    Node* p = nullptr;
    protect_push(&p);
    for (p = list; consp(p); p = cdr(p))
        if (test_matches(item, car(p), sel)) break;
    protect_restore(m);
    return consp(p) ? p : nullptr;
}

// (ASSOC item alist [:TEST|:TEST-NOT fn]): elements that are not conses
// are skipped.
Node* bi_assoc(Node* args) {
    SearchArgs a = fetch_search_args(args);
    Node *item = a.item, *list = a.list;
    TestSelection& sel = a.sel;
    ProtectMark m = protect_test_function(&sel);
    Node* p = nullptr;
    protect_push(&p);
    Node* found = nullptr;
    for (p = list; consp(p); p = cdr(p)) {
        Node* pair = car(p);
        if (consp(pair) && test_matches(item, car(pair), sel)) {
            found = car(p);
            break;
        }
    }
    protect_restore(m);
    return found;
}

// (REMOVE item list [:TEST|:TEST-NOT fn]): always a fresh list.
Node* bi_remove(Node* args) {
    SearchArgs a = fetch_search_args(args);
    Node *item = a.item, *list = a.list;
    TestSelection& sel = a.sel;
    ProtectMark m = protect_test_function(&sel);
    Node *p = nullptr, *head = nullptr;
    protect_push(&p, &head);
    Node* tail = nullptr;
    for (p = list; consp(p); p = cdr(p)) {
        if (test_matches(item, car(p), sel)) continue;
        Node* cell = make_cons_car(car(p));
        if (head == nullptr)
            head = cell;
        else
            set_cdr(tail, cell);
        tail = cell;
    }
    protect_restore(m);
    return head;
}

// (DELETE item list [:TEST|:TEST-NOT fn]): leading matches are dropped,
// later ones spliced out of the list in place.
Node* bi_delete(Node* args) {
    SearchArgs a = fetch_search_args(args);
    Node *item = a.item, *list = a.list;
    TestSelection& sel = a.sel;
    ProtectMark m = protect_test_function(&sel);
    Node *result = nullptr, *prev = nullptr, *p = nullptr;
    protect_push(&result, &prev, &p);
    for (result = list; consp(result) && test_matches(item, car(result), sel);)
        result = cdr(result);
    if (consp(result)) {
        for (prev = result; consp(cdr(prev));) {
            p = cdr(prev);
            if (test_matches(item, car(p), sel))
                change_cdr(prev, cdr(p));
            else
                prev = p;
        }
    }
    protect_restore(m);
    return result;
}
