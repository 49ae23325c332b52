// The conditionals COND, CASE, AND, OR and IF, and the sequences PROGN,
// PROG1 and PROG2. Lists of forms are walked with fetch_evaluated_arg, so
// a dotted list of forms gives "too few arguments".
#include "builtins/args.h"
#include "eval/control.h"
#include "eval/control_shared.h"
#include "eval/eval.h"
#include "eval/protect.h"
#include "memory/globals.h"

Node* eval_sequence(Node* forms) {
    Node* value = nullptr;
    while (forms != nullptr) value = fetch_evaluated_arg(forms);
    return value;
}

// (COND (test form...)...)
Node* bi_cond(Node* args) {
    while (args != nullptr) {
        Node* clause = fetch_arg_of_type(NodeType::CONS, args);
        Node* value = fetch_evaluated_arg(clause);
        if (value != nullptr) return clause != nullptr ? eval_sequence(clause) : value;
    }
    return nullptr;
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
    Node* key = fetch_evaluated_arg(args);
    while (args != nullptr) {
        Node* clause = fetch_arg_of_type(NodeType::CONS, args);
        Node* keys = fetch_arg(clause);
        if (case_matches(key, keys)) return eval_sequence(clause);
    }
    return nullptr;
}

// (AND form...)
Node* bi_and(Node* args) {
    Node* value = s_true;
    while (args != nullptr) {
        value = fetch_evaluated_arg(args);
        if (value == nullptr) break;
    }
    return value;
}

// (OR form...)
Node* bi_or(Node* args) {
    Node* value = nullptr;
    while (args != nullptr) {
        value = fetch_evaluated_arg(args);
        if (value != nullptr) break;
    }
    return value;
}

// (IF test then [else])
Node* bi_if(Node* args) {
    Node* test = fetch_arg(args);
    Node* then_form = fetch_arg(args);
    Node* else_form = args != nullptr ? fetch_arg(args) : nullptr;
    check_no_more_args(args);
    return eval_form(eval_form(test) != nullptr ? then_form : else_form);
}

// (PROGN form...)
Node* bi_progn(Node* args) { return eval_sequence(args); }

// PROG1 and PROG2: evaluates every form and keeps the value of the one at
// `position`; the forms up to it must be present.
static Node* prog_n(Node* args, int position) {
    Node* kept = nullptr;
    ProtectMark m = protect_push(&kept);
    for (int i = 0; i < position; ++i) kept = fetch_evaluated_arg(args);
    while (args != nullptr) fetch_evaluated_arg(args);
    protect_restore(m);
    return kept;
}

// (PROG1 form...)
Node* bi_prog1(Node* args) { return prog_n(args, 1); }

// (PROG2 form form...)
Node* bi_prog2(Node* args) { return prog_n(args, 2); }
