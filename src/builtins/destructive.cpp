// The functions that change existing conses: RPLACA, RPLACD, NCONC. None of
// them allocates, so nothing they hold needs registering.
#include "eval/args.h"
#include "builtins/lists.h"
#include "memory/env_census.h"
#include "eval/errors.h"

// Takes the cons and the value of RPLACA and RPLACD; NIL passes the list
// check but has no car or cdr to replace.
static Node* fetch_cons_and_value(Node* args, Node** value) {
    Node* cell = fetch_arg_of_type(NodeType::CONS, args);
    *value = fetch_arg(args);
    check_no_more_args(args);
    if (cell == nullptr) error_fail("bad argument");
    return cell;
}

// (RPLACA cons value)
Node* bi_rplaca(Node* args) {
    Node* value;
    Node* cell = fetch_cons_and_value(args, &value);
    change_car(cell, value);
    return cell;
}

// (RPLACD cons value)
Node* bi_rplacd(Node* args) {
    Node* value;
    Node* cell = fetch_cons_and_value(args, &value);
    change_cdr(cell, value);
    return cell;
}

// The first cons of a non-empty list whose cdr is not a cons.
static Node* last_cons(Node* list) {
    while (consp(cdr(list))) list = cdr(list);
    return list;
}

// (NCONC list...): each non-empty list is hung on the last cons of the one
// before (overwriting a dotted tail). A type error leaves the joins made
// before it in place.
Node* bi_nconc(Node* args) {
    Node* first = nullptr;
    Node* last = nullptr;
    while (args != nullptr) {
        Node* list = fetch_arg_of_type(NodeType::CONS, args);
        if (list == nullptr) continue;
        if (first == nullptr)
            first = list;
        else
            change_cdr(last, list);
        last = last_cons(list);
    }
    return first;
}
