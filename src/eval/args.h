// How every built-in takes its arguments: fetches from the front of the
// argument list, each checking presence and type, then check_no_more_args.
// Also the :TEST/:TEST-NOT pair and the three equality relations.
#pragma once
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/node.h"

// The error ends of the fetches, kept out of line.
[[noreturn]] void args_too_few();
[[noreturn]] void args_too_many();
[[noreturn]] void args_bad_type(Node* arg);

inline Node* fetch_arg(Node*& cursor) {
    if (cursor == nullptr || cursor->type != NodeType::CONS) [[unlikely]]
        args_too_few();
    Node* arg = cursor->left.node;
    cursor = cursor->right.node;
    return arg;
}

// The tag CONS admits NIL too; every other tag only a node of that type.
inline bool arg_has_type(const Node* arg, NodeType t) {
    if (arg == nullptr) return t == NodeType::CONS;
    return arg->type == t;
}

inline Node* fetch_arg_of_type(NodeType t, Node*& cursor) {
    Node* arg = fetch_arg(cursor);
    if (!arg_has_type(arg, t)) [[unlikely]]
        args_bad_type(arg);
    return arg;
}

inline void check_no_more_args(Node* cursor) {
    if (cursor != nullptr) [[unlikely]]
        args_too_many();
}

// The next form, evaluated (in the caller's environment): inline, so that
// a special form's evaluation of its parts makes one call, eval_form's.
inline Node* fetch_evaluated_arg(Node*& cursor) {
    if (!consp(cursor)) [[unlikely]]
        args_too_few();
    Node* form = car(cursor);
    cursor = cdr(cursor);
    return eval_form(form);
}
Node* fetch_evaluated_arg_of_type(NodeType t, Node*& cursor);
Node* fetch_stream_arg(Node*& cursor);
// Fetches the stream argument when one is given (NIL, an open FILE node or
// an unnamed stream, as fetch_stream_arg checks); when it is absent, the
// global value of the default symbol (*STANDARD-INPUT* or
// *STANDARD-OUTPUT*), which must itself be NIL, a CONS or a FILE node:
// anything else gives "bad argument type" with that value.
Node* fetch_optional_stream(Node*& args, Node* default_symbol);

struct TestSelection {
    Node* function;
    bool expected;
};
TestSelection fetch_test_keyword(Node*& cursor);
bool apply_test(Node* a, Node* b, Node* function);

bool nodes_eq(Node* a, Node* b);
bool nodes_eql(Node* a, Node* b);
bool nodes_equal(Node* a, Node* b);
bool eql_member(Node* key, Node* list);

// Registers the selection's function: when it was given as a symbol it is
// that symbol's value, which the test itself may reassign between calls.
inline ProtectMark protect_test_function(TestSelection* sel) { return protect_hold(&sel->function); }

// True when the test applied to (a b) gives the outcome the selection expects.
inline bool test_matches(Node* a, Node* b, const TestSelection& sel) {
    return apply_test(a, b, sel.function) == sel.expected;
}
