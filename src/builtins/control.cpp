// The conditionals COND, CASE, AND, OR and IF, and the sequences PROGN,
// PROG1 and PROG2. Lists of forms are walked with fetch_evaluated_arg, so
// a dotted list of forms gives "too few arguments".
//
// Each walker keeps its place in the program text registered: a form that
// it evaluates may cut the rest of the list out of the program, and the
// rest must then stay alive until the walk has finished with it.
#include "eval/args.h"
#include "builtins/control.h"
#include "builtins/control_shared.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/globals.h"

Node* eval_sequence(Node* forms) {
    Node* rest = nullptr;
    ProtectMark m = protect_push(&rest);
    rest = forms;
    Node* value = nullptr;
    while (rest != nullptr) value = fetch_evaluated_arg(rest);
    protect_restore(m);
    return value;
}

// (COND (test form...)...)
Node* bi_cond(Node* args) {
    Node *rest = nullptr, *clause = nullptr;
    ProtectMark m = protect_push(&rest, &clause);
    rest = args;
    Node* value = nullptr;
    while (rest != nullptr) {
        clause = fetch_arg_of_type(NodeType::CONS, rest);
        value = fetch_evaluated_arg(clause);
        if (value != nullptr) {
            if (clause != nullptr) value = eval_sequence(clause);
            break;
        }
    }
    protect_restore(m);
    return value;
}

// A clause's keys match: T matches anything, a list each of
// its elements, any other atom itself (all by EQL).
static bool case_matches(Node* key, Node* keys) {
    if (keys == s_true) return true;
    if ((keys == nullptr || consp(keys)) && eql_member(key, keys)) return true;
    return nodes_eql(key, keys);
}

// (CASE key-form (keys form...)...)
Node* bi_case(Node* args) {
    // The key is only compared until a clause matches, which allocates
    // nothing, so it needs no registration.
    Node* rest = nullptr;
    ProtectMark m = protect_push(&rest);
    rest = args;
    Node* key = fetch_evaluated_arg(rest);
    Node* value = nullptr;
    while (rest != nullptr) {
        Node* clause = fetch_arg_of_type(NodeType::CONS, rest);
        Node* keys = fetch_arg(clause);
        if (case_matches(key, keys)) {
            value = eval_sequence(clause);
            break;
        }
    }
    protect_restore(m);
    return value;
}

// AND and OR: the forms in order until one is NIL (AND) or is not (OR);
// the value of the last form evaluated, `none` when there is none.
static Node* and_or(Node* args, bool stop_on_nil, Node* none) {
    Node* rest = nullptr;
    ProtectMark m = protect_push(&rest);
    rest = args;
    Node* value = none;
    while (rest != nullptr) {
        value = fetch_evaluated_arg(rest);
        if ((value == nullptr) == stop_on_nil) break;
    }
    protect_restore(m);
    return value;
}

// (AND form...)
Node* bi_and(Node* args) { return and_or(args, true, s_true); }

// (OR form...)
Node* bi_or(Node* args) { return and_or(args, false, nullptr); }

// (IF test then [else])
Node* bi_if(Node* args) {
    Node *then_form = nullptr, *else_form = nullptr;
    ProtectMark m = protect_push(&then_form, &else_form);
    Node* test = fetch_arg(args);
    then_form = fetch_arg(args);
    else_form = args != nullptr ? fetch_arg(args) : nullptr;
    check_no_more_args(args);
    Node* taken = eval_form(test) != nullptr ? then_form : else_form;
    protect_restore(m);
    return eval_form(taken);
}

// (PROGN form...)
Node* bi_progn(Node* args) { return eval_sequence(args); }

// PROG1 and PROG2: evaluates every form and keeps the value of the one at
// `position`; the forms up to it must be present.
static Node* prog_n(Node* args, int position) {
    Node *kept = nullptr, *rest = nullptr;
    ProtectMark m = protect_push(&kept, &rest);
    rest = args;
    for (int i = 0; i < position; ++i) kept = fetch_evaluated_arg(rest);
    while (rest != nullptr) fetch_evaluated_arg(rest);
    protect_restore(m);
    return kept;
}

// (PROG1 form...)
Node* bi_prog1(Node* args) { return prog_n(args, 1); }

// (PROG2 form form...)
Node* bi_prog2(Node* args) { return prog_n(args, 2); }
