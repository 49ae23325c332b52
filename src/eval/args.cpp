// Argument access: every built-in walks its argument list from the front
// with these fetches, which report missing arguments, wrong types and
// leftovers in the same words everywhere.
#include "eval/args.h"
#include <cstring>
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/symbols.h"
#include "memory/walk_stack.h"
#include "memory/globals.h"

void args_too_few() { error_fail("too few arguments"); }
void args_too_many() { error_fail("too many arguments"); }
void args_bad_type(Node* arg) { error_raise("bad argument type", arg); }

Node* fetch_evaluated_arg_of_type(NodeType t, Node*& cursor) {
    Node* value = fetch_evaluated_arg(cursor);
    if (!arg_has_type(value, t)) error_raise("bad argument type", value);
    return value;
}

Node* fetch_stream_arg(Node*& cursor) {
    Node* arg = fetch_arg(cursor);
    if (arg == nullptr || arg->type == NodeType::CONS) return arg;
    if (arg->type == NodeType::FILE_STREAM) {
        if (file_pointer(arg) == nullptr) error_fail("file not open");
        return arg;
    }
    error_raise("bad argument type", arg);
}

Node* fetch_optional_stream(Node*& args, Node* default_symbol) {
    if (consp(args)) return fetch_stream_arg(args);
    Node* s = symbol_value(default_symbol);
    if (s != nullptr && !consp(s) && !filep(s)) error_raise("bad argument type", s);
    return s;
}

TestSelection fetch_test_keyword(Node*& cursor) {
    if (!consp(cursor)) return TestSelection{symbol_value(s_eql), true};
    Node* key = car(cursor);
    bool expected;
    if (key == s_test)
        expected = true;
    else if (key == s_test_not)
        expected = false;
    else
        error_fail("expecting :test or :test-not");
    cursor = cdr(cursor);
    if (!consp(cursor)) error_fail("no value for keyword argument");
    Node* fn = car(cursor);
    if (symbolp(fn)) fn = eval_form(fn);
    cursor = cdr(cursor);
    return TestSelection{fn, expected};
}

bool apply_test(Node* a, Node* b, Node* function) {
    Node* args = nullptr;
    ProtectMark m = protect_push(&args);
    args = make_cons_car(b);
    args = make_cons(a, args);
    bool result = apply_function(function, args) != nullptr;
    protect_restore(m);
    return result;
}

// ---- equality ------------------------------------------------------------------

bool nodes_eq(Node* a, Node* b) { return a == b; }

bool nodes_eql(Node* a, Node* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr || a->type != b->type) return false;
    switch (a->type) {
    case NodeType::FIXNUM:
        return fixnum_value(a) == fixnum_value(b);
    case NodeType::FLONUM:
        return flonum_value(a) == flonum_value(b);
    case NodeType::STRING:
        return std::strcmp(string_text(a), string_text(b)) == 0;
    default:
        return false;
    }
}

// Compares along the cdrs in a loop; the cdrs still to compare when the
// walk goes into a pair of cars wait on the walk stack, so trees of any
// depth compare without the machine stack. Nothing here allocates a node.
// Should the walk stack be unable to grow, "evaluation stack overflow" goes
// to the nearest error target, as when the protect stack is full.
bool nodes_equal(Node* a, Node* b) {
    WalkMark base = walk_mark();
    bool same = true;
    for (;;) {
        while (!nodes_eql(a, b)) {
            if (!consp(a) || !consp(b)) {
                same = false;
                break;
            }
            if (!nodes_eql(cdr(a), cdr(b)) && !walk_push(cdr(a), cdr(b), 0)) {
                walk_restore(base);
                error_signal("evaluation stack overflow");
            }
            a = car(a);
            b = car(b);
        }
        if (!same || walk_height == base) break;
        a = walk_top().node;
        b = walk_top().other;
        walk_pop();
    }
    walk_restore(base);
    return same;
}


bool eql_member(Node* key, Node* list) {
    for (Node* p = list; consp(p); p = cdr(p))
        if (nodes_eql(car(p), key)) return true;
    return false;
}
