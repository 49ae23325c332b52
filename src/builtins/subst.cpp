// Copying a tree with replacements: SUBST and SUBLIS. Every subtree, each
// cons taken whole before its car and then its cdr, and each atom (the NIL
// that ends a list included) is offered to the test; a matching subtree is
// replaced, not entered.
//
// The copy is made without recursion on the machine stack. Each cons of the
// tree that does not match is first copied shallowly: the copy still holds
// the original car and cdr, the two "holes" to be expanded next. The car is
// expanded at once, and when it is itself a cons the copy waits on the walk
// stack until its cdr is expanded. The stack grows only with the depth of
// car nesting, and the work of a long list runs in a loop. The copy is
// reachable from one registered root cell from the start, so everything in
// progress (the copies on the walk stack included) is safe from the
// collector, whatever the test does.
#include "eval/args.h"
#include "builtins/lists.h"
#include "eval/errors.h"
#include "memory/walk_stack.h"

namespace {

// What a subtree is replaced by: the finder returns true and sets *with.
struct Replacement {
    bool (*find)(const Replacement& r, Node* subtree, Node** with);
    Node* a;  // SUBST: the new value; SUBLIS: the list of pairs
    Node* b;  // SUBST: the old value
    TestSelection sel;
};

// SUBST: the test receives the subtree first and the old value second.
bool find_old(const Replacement& r, Node* subtree, Node** with) {
    if (!test_matches(subtree, r.b, r.sel)) return false;
    *with = r.a;
    return true;
}

// SUBLIS: the first pair whose car matches (subtree first, car second).
bool find_pair(const Replacement& r, Node* subtree, Node** with) {
    Node* p = nullptr;
    ProtectMark m = protect_push(&p);
    bool found = false;
    for (p = r.a; consp(p); p = cdr(p)) {
        Node* pair = car(p);
        if (consp(pair) && test_matches(subtree, car(pair), r.sel)) {
            *with = cdr(car(p));
            found = true;
            break;
        }
    }
    protect_restore(m);
    return found;
}

// Expands the hole in the car (in_car) or the cdr of cell. Returns the
// shallow copy made for a non-matching cons, whose holes come next, or NIL
// when the hole is finished.
Node* expand_hole(Replacement& r, Node* cell, bool in_car) {
    Node* subtree = in_car ? car(cell) : cdr(cell);
    Node* with;
    Node* copy = nullptr;
    if (r.find(r, subtree, &with)) {
        if (in_car) set_car(cell, with); else set_cdr(cell, with);
    } else if (consp(subtree)) {
        copy = make_cons(car(subtree), cdr(subtree));
        if (in_car) set_car(cell, copy); else set_cdr(cell, copy);
    }
    return copy;
}

Node* copy_tree_replacing(Replacement& r, Node* tree) {
    ProtectMark m = protect_test_function(&r.sel);
    Node* root = nullptr;
    protect_push(&root);
    root = make_cons_car(tree);
    WalkMark base = walk_mark();
    Node* cell = root;
    bool in_car = true;
    for (;;) {
        Node* copy = expand_hole(r, cell, in_car);
        if (copy != nullptr && consp(car(copy))) {
            if (!walk_push(copy, nullptr, 0)) error_signal("evaluation stack overflow");
            cell = copy;
            in_car = true;
        } else if (copy != nullptr) {
            expand_hole(r, copy, true);  // an atom: offered, never entered
            cell = copy;
            in_car = false;
        } else if (walk_height != base) {
            cell = walk_top().node;
            walk_pop();
            in_car = false;
        } else {
            break;
        }
    }
    Node* result = car(root);
    walk_restore(base);
    protect_restore(m);
    return result;
}

}  // namespace

// (SUBST new old tree [:TEST|:TEST-NOT fn])
Node* bi_subst(Node* args) {
    Replacement r;
    r.find = find_old;
    r.a = fetch_arg(args);
    r.b = fetch_arg(args);
    Node* tree = fetch_arg(args);
    r.sel = fetch_test_keyword(args);
    check_no_more_args(args);
    return copy_tree_replacing(r, tree);
}

// (SUBLIS alist tree [:TEST|:TEST-NOT fn])
Node* bi_sublis(Node* args) {
    Replacement r;
    r.find = find_pair;
    r.a = fetch_arg_of_type(NodeType::CONS, args);
    r.b = nullptr;
    Node* tree = fetch_arg(args);
    r.sel = fetch_test_keyword(args);
    check_no_more_args(args);
    return copy_tree_replacing(r, tree);
}
