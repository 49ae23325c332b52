// Building and measuring lists: CONS, LIST, APPEND, REVERSE, LAST, NTH,
// NTHCDR, LENGTH. A fresh result shares no cons with an argument; walks
// stop at the first cdr that is not a cons, so a dotted tail is dropped.
#include "eval/args.h"
#include <cstring>
#include "builtins/lists.h"
#include "eval/errors.h"
#include "memory/protect.h"

// Appends a fresh cons holding value after *tail (or starts the list at
// *head). The head must be registered; the tail is reached through it.
static void collect_into(Node** head, Node** tail, Node* value) {
    Node* cell = make_cons_car(value);
    if (*head == nullptr)
        *head = cell;
    else
        set_cdr(*tail, cell);
    *tail = cell;
}

// (CONS x y)
Node* bi_cons(Node* args) {
    Node* a = fetch_arg(args);
    Node* d = fetch_arg(args);
    check_no_more_args(args);
    return make_cons(a, d);
}

// (LIST x...)
Node* bi_list(Node* args) {
    Node* head = nullptr;
    ProtectMark m = protect_push(&head);
    Node* tail = nullptr;
    while (args != nullptr) collect_into(&head, &tail, fetch_arg(args));
    protect_restore(m);
    return head;
}

// (APPEND list...): every list is copied, the last one too.
Node* bi_append(Node* args) {
    Node* head = nullptr;
    ProtectMark m = protect_push(&head);
    Node* tail = nullptr;
    while (args != nullptr) {
        Node* list = fetch_arg_of_type(NodeType::CONS, args);
        for (; consp(list); list = cdr(list)) collect_into(&head, &tail, car(list));
    }
    protect_restore(m);
    return head;
}

// (REVERSE list)
Node* bi_reverse(Node* args) {
    Node* list = fetch_arg_of_type(NodeType::CONS, args);
    check_no_more_args(args);
    Node* result = nullptr;
    ProtectMark m = protect_push(&result);
    for (; consp(list); list = cdr(list)) result = make_cons(car(list), result);
    protect_restore(m);
    return result;
}

// (LAST list): the last cons, or the atom that ends a dotted list.
Node* bi_last(Node* args) {
    Node* list = fetch_arg_of_type(NodeType::CONS, args);
    check_no_more_args(args);
    while (consp(list) && cdr(list) != nullptr) list = cdr(list);
    return list;
}

// NTH and NTHCDR: the count is the low 16 bits of n; a negative count and
// an empty list are both rejected.
static Node* nth_tail(Node* args) {
    int count = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
    if (count < 0) error_fail("bad argument");
    Node* list = fetch_arg_of_type(NodeType::CONS, args);
    if (list == nullptr) error_fail("bad argument");
    check_no_more_args(args);
    while (consp(list) && count-- != 0) list = cdr(list);
    return list;
}

// (NTH n list)
Node* bi_nth(Node* args) {
    Node* position = nth_tail(args);
    return consp(position) ? car(position) : position;
}

// (NTHCDR n list)
Node* bi_nthcdr(Node* args) { return nth_tail(args); }

// (LENGTH list-or-string-or-array)
Node* bi_length(Node* args) {
    Node* x = fetch_arg(args);
    if (x != nullptr && !consp(x) && !stringp(x) && !arrayp(x)) error_raise("bad argument type", x);
    check_no_more_args(args);
    std::int32_t n = 0;
    if (stringp(x))
        n = static_cast<std::int32_t>(std::strlen(string_text(x)));
    else if (arrayp(x))
        n = vector_size(x);
    else
        for (; consp(x); x = cdr(x)) ++n;
    return make_fixnum(n);
}
